#pragma once
// Dresses a car in its saved garage parts, and puts single parts on as the garage picks them.
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "foundation/catalogues/cars_customization_repository.h"
#include "foundation/names.h"

#include "foundation/save/save_system.h"
#include "town/traffic/customization_car_base.h"

namespace town {

class CustomizationManager : public engine::Component {
 public:
  void Construct(foundation::CarsCustomizationRepository& repository, foundation::SaveSystem& saveSystem);

  void Init(CustomizationCarBase& car);
  void LoadParts();
  /// Puts on the parts saved for the car's type, in saved order.
  void LoadCustomization(CustomizationCarBase& car);
  void LoadCustomization(CustomizationCarBase& car, const std::vector<foundation::PartType>& execludedParts);
  void Customize(foundation::PartType partType, const std::string& id, engine::Ref<engine::Object> particle);
  /// Takes every part off the current car and forgets its saved parts; the caller saves.
  void ResetCarCustomization();

  CustomizationCarBase* customizationCar() const { return customizationCar_.get(); }
  const std::vector<foundation::CarCustomizationDetail>& customizationDetails() const { return customizationDetails_; }

 private:
  engine::Ref<foundation::CarsCustomizationRepository> carsCustomizationRepository{};
  engine::Ref<CustomizationCarBase> customizationCar_{};
  engine::Ref<foundation::SaveSystem> saveSystem{};
  std::vector<foundation::CarCustomizationDetail> customizationDetails_{};
};

}  // namespace town
