/*
 * Plays clips at a point in the world. Playing by index checks the range, loads the clip by name
 * and goes through PlayExternalClip, so the null and alive checks cover both ways in.
 */
#include "foundation/audio/sound_fx_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "foundation/audio/named_sound.h"

namespace foundation {

void SoundFXManager::PlayExternalClip(const engine::ClipRef& clip) {
  if (!clip) return engine::log::Warning("Audio clip not defined");
  if (!settings.alive) return engine::log::Warning("Enable _Alive_ to play clips");
  engine::Object* from = settings.sourceOfSound.get();
  // Read at each play, so soundPos does not follow the object afterwards.
  lastPosition = (from ? *from : object()).transform().position();
  engine::AudioSource::PlayClipAtPoint(clip, lastPosition, settings.volume);
}

void SoundFXManager::PlayClipFromList(int clipIndex) {
  if (clipIndex < 0 || clipIndex >= static_cast<int>(settings.clipList.size())) {
    return engine::log::Warning("Clip index out of bound");
  }
  PlayExternalClip(LoadClip(settings.clipList[static_cast<size_t>(clipIndex)]));
}

}  // namespace foundation
