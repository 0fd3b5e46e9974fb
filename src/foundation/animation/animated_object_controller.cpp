/*
 * A click or press sets a lasting flag and turns the animator on, while the clip's check turns it
 * off only if that flag is unset, so one touch before or after the check is enough.
 */
#include "foundation/animation/animated_object_controller.h"

#include "engine/animation/animator.h"

namespace foundation {

void AnimatedObjectController::CheckClickEvent() {
  if (wasClicked) return;
  if (auto* animator = Get<engine::Animator>()) animator->SetEnabled(false);
}

void AnimatedObjectController::PointerClicked() { Wake(); }
void AnimatedObjectController::PointerPressed() { Wake(); }
void AnimatedObjectController::MousePressed() { Wake(); }

void AnimatedObjectController::Wake() {
  wasClicked = true;
  if (auto* animator = Get<engine::Animator>()) animator->SetEnabled(true);
}

}  // namespace foundation
