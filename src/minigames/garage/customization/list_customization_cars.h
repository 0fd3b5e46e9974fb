#pragma once
// The dressing-up bay's cars: one template for each car model, so the bay can stand the mended
// car's twin in it.
#include <functional>
#include <vector>

#include "engine/core/object.h"
#include "foundation/names.h"

namespace garage {

class CustomizationGarageCar;

struct ListCustomizationCars {
  struct Row {
    foundation::CarType carType = foundation::CarType::Car1;
    std::function<CustomizationGarageCar&(engine::Object& parent)> make{};
  };

  /// The first template of that model; null when the list has none.
  const Row* GetCarByType(foundation::CarType carType) const;

  std::vector<Row> customizationCars{};
};

}  // namespace garage
