/*
 * Keeps a flag and two pictures in step, with taps ignored until the scene starts.
 */
#include "foundation/audio/toggle_scene_object.h"

namespace foundation {

void ToggleSceneObject::OnSceneStart() {
  Enabled = true;
  // Goes through the setter rather than Clicked, so the pictures are set without raising onToggle.
  IsToggled(false);
}

void ToggleSceneObject::Clicked() {
  if (!Enabled) return;
  IsToggled(!toggled_);
  onToggle(toggled_);
}

void ToggleSceneObject::IsToggled(bool value) {
  toggled_ = value;
  if (engine::Object* on = settings.onImage.get()) on->SetActive(!value);
  if (engine::Object* off = settings.offImage.get()) off->SetActive(value);
}

}  // namespace foundation
