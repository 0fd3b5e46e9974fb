/*
 * Takes a ride through the base Interaction's states. Initiate claims the car and halts it, and
 * StartInteraction seats the friend and sets the car going. InteractionTimeout only raises a flag;
 * Tick then waits for the right place in the view before it calls FinishInteraction.
 * CancelInteraction drops the flag and lets the car drive on.
 */
#include "town/traffic/car_interaction.h"

#include "characters/views/enums_for_animators.h"
#include "engine/render/camera.h"

namespace town {

void CarInteraction::OnSceneStart() {
  car = Get<Car>();
  carAnimation = Get<CarAnimation>();
}

bool CarInteraction::Initiate(engine::Object& initiator) {
  if (InteractionStatus() != Status::Inactive) return false;
  auto* controller = initiator.Get<characters::StreetCharacterController>();
  characters::CharacterBlueprint* view = controller ? controller->characterBlueprint.get() : nullptr;
  // Only an initiator with a character view can be turned away here; one without skips the test.
  if (view && !CanInitiateWithCharacter(view->CharacterName())) return false;
  if (!car) OnSceneStart();
  Claim(initiator);
  timeout_ = false;
  if (carAnimation) carAnimation->Stop();
  // The stopped car stays put because Car::PhysicsTick does not resume it while the status is
  // Initiated.
  if (car) car->Stop();
  Pulse(transform());
  if (view) view->SetCollidersEnable(false);
  return true;
}

void CarInteraction::StartInteraction(bool resume) {
  Interaction::StartInteraction(resume);
  auto* view = CharacterView() ? CharacterView() : InitiatorView();
  if (view) {
    view->Turn(characters::CharacterBlueprint::Orientation::Right);
    view->SetAnimatorParameter("Interactive", true);
    view->SetAnimatorParameter("Held", false);
    view->SetAnimatorParameter("Street_Interactive_ID", static_cast<int>(characters::EnumsForAnimators::InteractiveID::Riding_Car));
  }
  if (car && car->driverSlot()) SetInitiatorParent(*car->driverSlot(), false);
  if (carAnimation) carAnimation->Drive();
  if (car) car->Move();
}

void CarInteraction::InteractionTimeout() { timeout_ = true; }

void CarInteraction::Tick() {
  if (!timeout_) return;
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  float x = camera->WorldToViewportPoint(transform().position()).x;
  // At 0.5 of the view's width the ride ends; at 0.9 the flag stays up and the next tick looks
  // again.
  if (x > kViewBandMin && x < kViewBandMax) {
    timeout_ = false;
    FinishInteraction();
  }
}

void CarInteraction::FinishInteraction() {
  if (InteractionStatus() != Status::InProgress) return;
  // Read before the base class ends the ride, so the steps below do not depend on what it still
  // holds afterwards.
  auto* view = CharacterView() ? CharacterView() : InitiatorView();
  Interaction::FinishInteraction();
  if (view) {
    view->SetAnimatorParameter("Interactive", false);
    view->SetAnimatorParameter("Street_Interactive_ID", 0);
    view->SetCollidersEnable(true);
  }
  ScaleBack();
}

void CarInteraction::CancelInteraction() {
  auto* view = InitiatorView();
  // A flag left up would let Tick act on a ride that is already over.
  timeout_ = false;
  Interaction::CancelInteraction();
  if (view) {
    view->SetAnimatorParameter("Interactive", false);
    view->SetAnimatorParameter("Street_Interactive_ID", 0);
  }
  if (carAnimation) carAnimation->Drive();
  if (car) car->Move();
  ScaleBack();
}

}  // namespace town
