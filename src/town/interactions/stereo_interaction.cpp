/*
 * Adds a tune for each friend and quieter room music to the trampoline's behaviour, and undoes
 * both on finish or cancel.
 */
#include "town/interactions/stereo_interaction.h"

#include "engine/core/log.h"

namespace town {

void StereoInteraction::Construct(foundation::AudioService& audio) { soundController = audio; }

void StereoInteraction::StartInteraction(bool resume) {
  TrampolineInteraction::StartInteraction(resume);
  auto* view = CharacterView() ? CharacterView() : InitiatorView();
  auto tune = view ? audioClipsMap.find(view->CharacterName()) : audioClipsMap.end();
  if (auto* source = audioSource(); source && tune != audioClipsMap.end()) {
    source->SetClip(tune->second);
    source->Play();
  }
  if (auto* audio = soundController.get()) {
    // Saved only when nothing is saved yet. From 0.9 the music drops to 0.3, and a second start
    // still divides 0.9, not 0.3.
    if (originalVolume_ < 0.0f) originalVolume_ = audio->VolumeMusic();
    audio->VolumeMusic(originalVolume_ / kMusicDivider);
    engine::log::Info("Bg music decreased and it's now = {}", audio->VolumeMusic());
  }
}

void StereoInteraction::RestoreMusic() {
  if (auto* source = audioSource()) source->Stop();
  auto* audio = soundController.get();
  // A negative value means the music was not lowered, so calling this twice is harmless.
  if (!audio || originalVolume_ < 0.0f) return;
  audio->VolumeMusic(originalVolume_);
  originalVolume_ = -1.0f;
  engine::log::Info("Bg music reverted and it's now = {}", audio->VolumeMusic());
}

void StereoInteraction::FinishInteraction() {
  // Repeats the base's check, so the music is not restored when the base would do nothing.
  if (InteractionStatus() != Status::InProgress) return;
  TrampolineInteraction::FinishInteraction();
  RestoreMusic();
}

void StereoInteraction::CancelInteraction() {
  TrampolineInteraction::CancelInteraction();
  RestoreMusic();
}

}  // namespace town
