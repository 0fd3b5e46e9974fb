#include "town/traffic/customization_manager.h"

#include "foundation/save/save_system.h"
#include "town/traffic/customization_car_base.h"

namespace town {

void CustomizationManager::Construct(foundation::CarsCustomizationRepository& repository, foundation::SaveSystem& save) {
  carsCustomizationRepository = repository;
  saveSystem = save;
}
void CustomizationManager::Init(CustomizationCarBase&) {}
void CustomizationManager::LoadParts() {}
void CustomizationManager::LoadCustomization(CustomizationCarBase&) {}
void CustomizationManager::LoadCustomization(CustomizationCarBase&, const std::vector<foundation::PartType>&) {}
void CustomizationManager::Customize(foundation::PartType, const std::string&, engine::Ref<engine::Object>) {}
void CustomizationManager::ResetCarCustomization() {}

}  // namespace town
