/*
 * Plays and stops a scene's sounds by name, turning names into clips through the table and handing
 * those clips to the shared audio service. The starting calls look a clip up and ask for a random
 * take, while the stopping calls skip the table. Each call fetches the service afresh and does
 * nothing without one, so Construct has to supply it first.
 */
#include "foundation/audio/sound_repositroy.h"

#include "engine/core/log.h"
#include "foundation/audio/audio_service.h"

namespace foundation {

void SoundRepositroy::InstallBindings(engine::Container& container) {
  instance = this;
  container.BindInstance(*this);
}

engine::ClipRef SoundRepositroy::PlaySound(const std::string& soundName, float delay, bool loop) {
  AudioService* audio = audioService.get();
  if (!audio) return nullptr;
  // Picked once and kept, because a second lookup could draw another take than the one played and
  // returned.
  engine::ClipRef clip = GetAudioClip(soundName, true);
  audio->PlaySound(clip, delay, loop);
  return clip;
}

void SoundRepositroy::StopSound(const std::string& soundName) {
  // The name goes to the service as given, with no table lookup.
  if (AudioService* audio = audioService.get()) audio->StopSound(soundName);
}

void SoundRepositroy::StopAllSounds() {
  if (AudioService* audio = audioService.get()) audio->StopSound();
}

void SoundRepositroy::PlayMusic(const std::string& musicName) {
  if (AudioService* audio = audioService.get()) audio->PlayMusic(GetAudioClip(musicName, true));
}

void SoundRepositroy::PlayAmbientMusic(const std::string& musicName) {
  if (AudioService* audio = audioService.get()) audio->PlayAmbientMusic(GetAudioClip(musicName, true));
}

void SoundRepositroy::StopMusic() {
  if (AudioService* audio = audioService.get()) audio->StopMusic();
}

void SoundRepositroy::StopAmbientMusic() {
  if (AudioService* audio = audioService.get()) audio->StopAmbientMusic();
}

void SoundRepositroy::StopAllMusic() {
  if (AudioService* audio = audioService.get()) audio->StopAllMusic();
}

void SoundRepositroy::OnDeactivated() { engine::log::Info("Sound Repo has been disabled."); }

void SoundRepositroy::OnDestroyed() { engine::log::Info("Sound Repo has been destroyed."); }

}  // namespace foundation
