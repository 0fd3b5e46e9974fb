/*
 * Holds one source's settings and turns its calls into requests to the AudioSystem, which keeps
 * the voices. Setters such as those for volume and pitch store the value and then have the
 * source's voices synced, so the change reaches the clip and the one-shots already playing. No
 * list of playing sounds is kept here: isPlaying, time and SetTime ask the system.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_system.h"
#include "engine/core/log.h"

namespace engine {

AudioSource::AudioSource(const AudioSource& other)
    : Component(other), settings(other.settings), clipRef(other.clipRef), clipResolved(other.clipResolved) {}

void AudioSource::SetClip(ClipRef clip) {
  settings.clip = clip ? clip->name() : std::string();
  clipRef = std::move(clip);
  // Set even for a null clip, so that Play does not look a missing name up again.
  clipResolved = true;
}

void AudioSource::SetClip(const std::string& name) { SetClip(name.empty() ? nullptr : AudioSystem::Current().Clip(name)); }

void AudioSource::SetVolume(float volume) {
  settings.volume = std::clamp(volume, 0.0f, 1.0f);
  Changed();
}

void AudioSource::SetPitch(float pitch) {
  settings.pitch = std::max(pitch, 0.0f);
  Changed();
}

void AudioSource::SetLoop(bool loop) {
  settings.loop = loop;
  Changed();
}

void AudioSource::SetMute(bool mute) {
  settings.mute = mute;
  Changed();
}

void AudioSource::SetIgnoreListenerPause(bool ignore) {
  settings.ignoreListenerPause = ignore;
  Changed();
}

void AudioSource::SetSpatial(bool spatial) {
  settings.spatial = spatial;
  Changed();
}

// Find gives null where Current throws, so settings can be changed while there is no audio system.
void AudioSource::Changed() {
  if (auto* audio = AudioSystem::Find()) audio->SyncSource(*this);
}

void AudioSource::Play() {
  auto& audio = AudioSystem::Current();
  if (!clipResolved) SetClip(settings.clip);
  if (!isActiveAndEnabled()) {
    log::Warning("{} cannot play while it is inactive", object().path());
    return;
  }
  // Ends only the main voice; one-shots play on.
  audio.EndWhere(*this, {}, true);
  isPaused = false;
  // The start time serves one Play: after SetTime(5) while stopped, this play begins at 5 s and
  // the next at 0.
  const double from = std::exchange(startTime, 0.0);
  if (clipRef) audio.Start(clipRef, this, true, 1.0f, from);
  // Start has already synced the new voice; this resumes the one-shots that a pause was holding.
  audio.SyncSource(*this);
}

void AudioSource::Stop() {
  startTime = 0.0;
  if (auto* audio = AudioSystem::Find()) audio->EndWhere(*this, {}, false);
}

void AudioSource::Stop(std::string_view clipName) { AudioSystem::Current().EndWhere(*this, clipName, false); }

void AudioSource::Pause() {
  isPaused = true;
  Changed();
}

void AudioSource::UnPause() {
  isPaused = false;
  Changed();
}

void AudioSource::PlayOneShot(const ClipRef& clip, float volume) {
  auto& audio = AudioSystem::Current();
  if (!isActiveAndEnabled()) {
    log::Warning("{} cannot play while it is inactive", object().path());
    return;
  }
  if (clip) audio.Start(clip, this, false, std::clamp(volume, 0.0f, 1.0f), 0.0);
}

void AudioSource::PlayOneShot(const std::string& clipName, float volume) {
  PlayOneShot(AudioSystem::Current().Clip(clipName), volume);
}

bool AudioSource::isPlaying() const {
  auto* audio = AudioSystem::Find();
  return !isPaused && audio && audio->AnyVoice(*this);
}

double AudioSource::time() const {
  auto* audio = AudioSystem::Find();
  const auto* voice = audio ? audio->MainVoice(*this) : nullptr;
  return voice ? voice->position : 0.0;
}

void AudioSource::SetTime(double seconds) {
  auto& audio = AudioSystem::Current();
  auto* voice = audio.MainVoice(*this);
  if (!voice) {
    // Only negative values are cut here; Start clamps the time to the clip's length.
    startTime = std::max(seconds, 0.0);
    return;
  }
  // The game's clock and the device's offset are moved together, since time() reads the clock and
  // never asks the device.
  voice->position = std::clamp(seconds, 0.0, voice->clip->length());
  audio.device.SetOffset(voice->deviceVoice, voice->position);
}

void AudioSource::PlayClipAtPoint(const ClipRef& clip, glm::vec3 position, float volume) {
  AudioSystem::Current().PlayClipAtPoint(clip, position, volume);
}

void AudioSource::OnCreated() {
  if (!clipResolved && !settings.clip.empty()) SetClip(settings.clip);
}

void AudioSource::OnActivated() {
  if (settings.playOnActivate) Play();
}

void AudioSource::OnDeactivated() { Stop(); }

void AudioSource::OnDestroyed() { Stop(); }

}  // namespace engine
