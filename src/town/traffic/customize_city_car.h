#pragma once
// A street car from the garage, wearing the parts the child chose there.
#include "town/traffic/car.h"
#include "town/traffic/customization_car_base.h"

namespace town {

class CustomizeCityCar : public Car {
 public:
  struct Settings {
    Car::Settings car{};
    engine::Ref<CustomizationCarBase> customizationCarBase{};
  };

  explicit CustomizeCityCar(Settings settings)
      : Car(std::move(settings.car)), customizationCarBase(settings.customizationCarBase) {}

  town::CustomizationCarBase* GetCustomizationCarBase() const { return customizationCarBase.get(); }

 private:
  engine::Ref<town::CustomizationCarBase> customizationCarBase{};
};

}  // namespace town
