#include "town/traffic/customization_car_base.h"

#include "foundation/catalogues/cars_customization_repository.h"

namespace town {

void CustomizationCarBase::CustomizedPart::Customize(const std::string&, bool) {}
void CustomizationCarBase::CustomizedPart::UnCustomize() {}
void CustomizationCarBase::CustomizePart(const foundation::CarCustomizationDetail&) {}
void CustomizationCarBase::Customize(const foundation::CarCustomizationDetail&) {}
void CustomizationCarBase::UnCustomize() {}
std::vector<foundation::PartType> CustomizationCarBase::GetCustomizationPartTypes() const { return {}; }
void CustomizationCarBase::OnSceneStart() {}

}  // namespace town
