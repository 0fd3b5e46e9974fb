/*
 * Passes taps on only while the fire is active, and lets the first water drop shrink the flames,
 * then raises FireExtinguished 1.5 seconds after the hit.
 */
#include "minigames/firestation/helicopter/pressed_fire.h"

#include "engine/core/tween.h"
#include "engine/physics/collider.h"

namespace firestation {

void PressedFire::Pressed() {
  if (active) InteractableObject::Pressed();
}

void PressedFire::OnTriggerEnter(engine::Collider& other) {
  if (!other.object().CompareTag(kWaterTag) || doused) return;
  // Set before the shrink starts, so another drop cannot start it twice.
  doused = true;
  engine::Object* flames = object().parent() ? object().parent() : &object();
  engine::tween::ScaleTo(flames->transform(), 0.0f, kShrinkSeconds).OnComplete([this] { StartRoutine(HandleFireExtinguished()); });
}

engine::Routine PressedFire::HandleFireExtinguished() {
  co_await engine::Seconds(kOutAfter);
  FireExtinguished();
}

}  // namespace firestation
