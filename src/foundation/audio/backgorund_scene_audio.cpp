/*
 * Starts the configured track and then sets the music volume when the scene starts, and stops the
 * shared music source on deactivation; without a player neither step happens.
 */
#include "foundation/audio/backgorund_scene_audio.h"

#include "foundation/audio/audio_service.h"
#include "foundation/audio/named_sound.h"

namespace foundation {

void BackgorundSceneAudio::OnSceneStart() {
  AudioService* audio = soundController.get();
  if (!audio) return;
  audio->PlayMusic(LoadClip(settings.soundTrack));
  audio->VolumeMusic(settings.audioVolume);
}

void BackgorundSceneAudio::OnDeactivated() {
  if (AudioService* audio = soundController.get()) {
    if (engine::AudioSource* music = audio->GetMusicSource()) music->Stop();
  }
}

}  // namespace foundation
