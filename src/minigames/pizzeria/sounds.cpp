/*
 * Plays clips by slot number and answers animator state entries; with no sound service, a slot
 * past the end of the list or an empty clip, nothing is played.
 */
#include "minigames/pizzeria/sounds.h"

#include "minigames/pizzeria/pizza.h"

namespace pizzeria {

void PlaySounds::Play(size_t index) {
  if (!soundController || index >= settings.audioClips.size() || !settings.audioClips[index]) return;
  soundController->PlaySound(settings.audioClips[index]);
}

void PlaySounds::StopSound() {
  if (soundController) soundController->StopSound();
}

void PizzaSoundPlayer::OnEnter(engine::Animator&, const std::string&) { Pizza::PlaySound(audio); }

void BubblesAnimationHandler::OnEnter(engine::Animator& animator, const std::string&) { animator.SetBool("Bubbles", false); }

}  // namespace pizzeria
