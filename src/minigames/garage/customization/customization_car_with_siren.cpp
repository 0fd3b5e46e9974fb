/*
 * Tints a siren's two lights as one and sends parts of other kinds to the base class.
 */
#include "minigames/garage/customization/customization_car_with_siren.h"

namespace garage {

void CustomizationCarWithSiren::OnCreated() {
  defaultColor_ = lights.redLight->color();
}

void CustomizationCarWithSiren::CustomizePart(const foundation::CarCustomizationDetail& detail) {
  if (detail.partType != foundation::PartType::Siren) return town::CustomizationCarBase::CustomizePart(detail);
  // A siren part only changes the colour here: its icon is not used and the base class is not
  // called.
  ChangeSirenColor(detail.color);
}

void CustomizationCarWithSiren::ChangeSirenColor(engine::Color color) {
  lights.redLight->SetColor(color);
  lights.blueLight->SetColor(color);
}

void CustomizationCarWithSiren::UnCustomize() {
  town::CustomizationCarBase::UnCustomize();
  ChangeSirenColor(defaultColor_);
}

}  // namespace garage
