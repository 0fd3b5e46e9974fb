/*
 * Runs a friend's go on a plaything. Initiate checks and claims the friend, StartInteraction seats
 * it and switches both animators on, and finish or cancel switches them off. A timeout ends in the
 * same finish.
 */
#include "town/interactions/trampoline_interaction.h"

namespace town {

TrampolineInteraction::TrampolineInteraction(Settings settings)
    : Interaction(std::move(settings.interaction)), settings_(std::move(settings)) {}

engine::AudioSource* TrampolineInteraction::audioSource() const { return settings_.audioSource.get(); }

bool TrampolineInteraction::Initiate(engine::Object& initiator) {
  if (InteractionStatus() != Status::Inactive) return false;
  // Missing references are filled in on the first try and kept. The object to scale must be set
  // before Pulse, which dereferences it.
  if (!settings_.trampolineAnimator) settings_.trampolineAnimator = Get<engine::Animator>();
  if (!settings_.objectToScale) settings_.objectToScale = object();
  auto* controller = initiator.Get<characters::StreetCharacterController>();
  if (controller && controller->characterBlueprint && !CanInitiateWithCharacter(controller->characterBlueprint->CharacterName())) {
    return false;
  }
  Claim(initiator);
  Pulse(settings_.objectToScale->transform());
  return true;
}

void TrampolineInteraction::StartInteraction(bool resume) {
  Interaction::StartInteraction(resume);
  engine::Object* seat = settings_.characterPosition ? settings_.characterPosition.get() : &object();
  SetInitiatorParent(*seat, true);
  auto* view = CharacterView() ? CharacterView() : InitiatorView();
  if (auto* animator = settings_.trampolineAnimator.get()) {
    animator->SetBool("Active", true);
    // Without a view the animator gets 0, the same value ResetAnimators writes.
    animator->SetInt("Char_ID", view ? view->AnimationCharacterId() : 0);
  }
  if (view) {
    view->SetAnimatorParameter("Interactive", true);
    view->SetAnimatorParameter("Held", false);
    view->SetAnimatorParameter("direction", -1);
    // Tells the friend's animator which pose to take. The builders pass the "pose" number from the
    // data here.
    view->SetAnimatorParameter("Street_Interactive_ID", settings_.interactionId);
  }
}

void TrampolineInteraction::ResetAnimators() {
  if (auto* animator = settings_.trampolineAnimator.get()) {
    animator->SetBool("Active", false);
    animator->SetInt("Char_ID", 0);
  }
}

void TrampolineInteraction::FinishInteraction() {
  if (InteractionStatus() != Status::InProgress) return;
  // The view is fetched before the base finish, since it is still needed for the reset after it.
  auto* view = CharacterView() ? CharacterView() : InitiatorView();
  ResetAnimators();
  Interaction::FinishInteraction();
  ScaleBack();
  if (view) {
    view->SetAnimatorParameter("Interactive", false);
    view->SetAnimatorParameter("Street_Interactive_ID", 0);
  }
}

void TrampolineInteraction::CancelInteraction() {
  auto* view = InitiatorView();
  Interaction::CancelInteraction();
  ResetAnimators();
  if (view) {
    view->SetAnimatorParameter("Interactive", false);
    view->SetAnimatorParameter("Street_Interactive_ID", 0);
  }
  ScaleBack();
}

void TrampolineInteraction::InteractionTimeout() {
  Interaction::InteractionTimeout();
  FinishInteraction();
}

void TrampolineInteraction::Click() { PlayJumpSound(); }

void TrampolineInteraction::PlayJumpSound() {
  if (auto* source = settings_.audioSource.get()) source->Play();
}

}  // namespace town
