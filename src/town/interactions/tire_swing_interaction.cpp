/*
 * Runs a friend's go on the tyre: Initiate claims the friend, StartInteraction seats it and sets
 * the swing and friend animators going, and a finish, timeout or cancel puts both back to rest.
 */
#include "town/interactions/tire_swing_interaction.h"

namespace town {

void TireSwingInteraction::OnSceneStart() { interactionAnimator = Get<engine::Animator>(); }

bool TireSwingInteraction::Initiate(engine::Object& initiator) {
  if (InteractionStatus() != Status::Inactive) return false;
  auto* controller = initiator.Get<characters::StreetCharacterController>();
  // Only a friend with a known name can be refused here. An initiator without a controller or
  // blueprint is accepted.
  if (controller && controller->characterBlueprint && !CanInitiateWithCharacter(controller->characterBlueprint->CharacterName())) {
    return false;
  }
  Claim(initiator);
  Pulse(transform());
  return true;
}

void TireSwingInteraction::StartInteraction(bool resume) {
  Interaction::StartInteraction(resume);
  // Without a seat the friend is held by the tyre object itself.
  SetInitiatorParent(settings_.characterPosition ? *settings_.characterPosition : object(), true);
  if (auto* animator = interactionAnimator.get()) {
    animator->SetBool("Active", true);
    animator->SetInt("Char_ID", static_cast<int>(CharacterName()));
  }
  if (auto* view = CharacterView() ? CharacterView() : InitiatorView()) view->SetAnimatorParameter("jumping", true);
}

void TireSwingInteraction::ResetAnimators() {
  if (auto* animator = interactionAnimator.get()) {
    animator->SetBool("Active", false);
    animator->SetInt("Char_ID", 0);
  }
}

void TireSwingInteraction::FinishInteraction() {
  // A finish outside a running go does nothing, so a repeated call cannot reset the animators
  // again.
  if (InteractionStatus() != Status::InProgress) return;
  ResetAnimators();
  if (auto* view = CharacterView() ? CharacterView() : InitiatorView()) view->SetAnimatorParameter("jumping", false);
  Interaction::FinishInteraction();
  ScaleBack();
}

void TireSwingInteraction::CancelInteraction() {
  // Taken before the base cancel, so that the friend's animation can still be reset afterwards.
  auto* view = InitiatorView();
  Interaction::CancelInteraction();
  ResetAnimators();
  if (view) view->SetAnimatorParameter("jumping", false);
  ScaleBack();
}

void TireSwingInteraction::InteractionTimeout() {
  Interaction::InteractionTimeout();
  FinishInteraction();
}

void TireSwingInteraction::Click() {
  if (auto* source = settings_.audioSource.get()) source->Play();
}

}  // namespace town
