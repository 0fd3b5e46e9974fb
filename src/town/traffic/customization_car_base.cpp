/*
 * Puts a part's picture on the matching slots and then raises OnChangePart, which makes the
 * armature's meshes update when a meshes manager is set. CustomizePart does the slot work without
 * the event; Customize adds the event after it, so listeners meet the finished change.
 */
#include "town/traffic/customization_car_base.h"

#include <algorithm>

namespace town {

void CustomizationCarBase::CustomizedPart::Customize(const std::string& picture, bool meshRendererEnabled) {
  if (auto* part = spriteRenderer.get()) {
    part->SetSprite(picture);
    part->SetEnabled(true);
  }
  // Either renderer may be absent: the street car's roof slots have no drawing of their own to
  // hide.
  if (auto* mesh = meshRenderer.get()) mesh->SetEnabled(meshRendererEnabled);
}

void CustomizationCarBase::CustomizedPart::UnCustomize() {
  if (auto* part = spriteRenderer.get()) part->SetSprite(std::string_view{});
  if (auto* mesh = meshRenderer.get()) mesh->SetEnabled(true);
}

void CustomizationCarBase::OnSceneStart() {
  if (auto* meshes = settings.armatureMeshesManager.get()) {
    OnChangePart.Add(*meshes, [m = engine::Ref<foundation::ArmatureMeshesManager>(*meshes)] { m.IfAlive([](auto& x) { x.UpdateMeshes(); }); });
  }
}

void CustomizationCarBase::CustomizePart(const foundation::CarCustomizationDetail& detail) {
  for (auto& slot : settings.customizeParts) {
    // The search goes on after a match, so two slots of one kind both get the picture.
    if (slot.partType != detail.partType) continue;
    slot.Customize(detail.icon, false);
    engine::Object* effect = detail.particle.get();
    // Saved parts are put on with a null particle, so they appear without the effect.
    if (effect && slot.posTransform) {
      effect->SetActive(true);
      effect->transform().SetPosition(slot.posTransform->transform().position());
    }
  }
}

void CustomizationCarBase::Customize(const foundation::CarCustomizationDetail& detail) {
  CustomizePart(detail);
  OnChangePart();
}

void CustomizationCarBase::UnCustomize() {
  for (auto& slot : settings.customizeParts) slot.UnCustomize();
}

std::vector<foundation::PartType> CustomizationCarBase::GetCustomizationPartTypes() const {
  std::vector<foundation::PartType> types;
  for (const auto& slot : settings.customizeParts) {
    // Each kind is listed once, in slot order: Lamp, Glass, Lamp gives Lamp, Glass.
    if (std::find(types.begin(), types.end(), slot.partType) == types.end()) types.push_back(slot.partType);
  }
  return types;
}

}  // namespace town
