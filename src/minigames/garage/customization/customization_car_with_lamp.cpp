/*
 * Dresses a car whose lamp slot has an icon sprite and a tinted mesh, sending parts of other kinds
 * to the base class.
 */
#include "minigames/garage/customization/customization_car_with_lamp.h"

namespace garage {

using foundation::PartType;

const CustomizationCarWithLamp::CustomizedPart* CustomizationCarWithLamp::FirstLamp() const {
  for (const auto& slot : customizeParts())
    if (slot.partType == PartType::Lamp) return &slot;
  return nullptr;
}

void CustomizationCarWithLamp::OnCreated() {
  // Taken at creation, before a lamp part tints the mesh; without a lamp or a mesh the default
  // stays white.
  if (const auto* lamp = FirstLamp())
    if (auto* mesh = lamp->MeshRenderer()) defaultColor_ = mesh->color();
}

void CustomizationCarWithLamp::CustomizePart(const foundation::CarCustomizationDetail& detail) {
  if (detail.partType != PartType::Lamp) return town::CustomizationCarBase::CustomizePart(detail);
  const auto* lamp = FirstLamp();
  // A car without a lamp slot ignores the part.
  if (!lamp) return;
  if (auto* sprite = lamp->SpriteRenderer()) {
    sprite->SetSprite(detail.icon);
    sprite->SetEnabled(true);
  }
  if (auto* mesh = lamp->MeshRenderer()) mesh->SetEnabled(true);
  ChangeLampColor(detail.color);
}

void CustomizationCarWithLamp::ChangeLampColor(engine::Color color) {
  if (const auto* lamp = FirstLamp())
    if (auto* mesh = lamp->MeshRenderer()) mesh->SetColor(color);
}

void CustomizationCarWithLamp::UnCustomize() {
  town::CustomizationCarBase::UnCustomize();
  // Undoes the tint with the colour kept at creation.
  ChangeLampColor(defaultColor_);
}

}  // namespace garage
