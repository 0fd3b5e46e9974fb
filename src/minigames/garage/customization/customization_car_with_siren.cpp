#include "minigames/garage/customization/customization_car_with_siren.h"

namespace garage {

void CustomizationCarWithSiren::OnCreated() {
  if (auto* red = lights.redLight.get()) defaultColor_ = red->color();
}

void CustomizationCarWithSiren::CustomizePart(const foundation::CarCustomizationDetail& detail) {
  if (detail.partType != foundation::PartType::Siren) return town::CustomizationCarBase::CustomizePart(detail);
  ChangeSirenColor(detail.color);
}

void CustomizationCarWithSiren::ChangeSirenColor(engine::Color color) {
  if (auto* red = lights.redLight.get()) red->SetColor(color);
  if (auto* blue = lights.blueLight.get()) blue->SetColor(color);
}

void CustomizationCarWithSiren::UnCustomize() {
  town::CustomizationCarBase::UnCustomize();
  ChangeSirenColor(defaultColor_);
}

}  // namespace garage
