/*
 * Plays effects on a pool of sources, and music and ambience on a source each. A play by name
 * looks its key up in the table last given to Initialize, then takes the delayed path; delayed,
 * immediate and random plays all pick a source with GetAvariableSource and set it going through
 * Start. Null clips are logged and dropped, and sources that no longer exist are skipped. The
 * effects volume is only stored, while the music volume is passed on to its source.
 */
#include "foundation/audio/audio_service.h"

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "foundation/audio/audio_scene_data.h"

namespace foundation {

using engine::AudioSource;
using engine::ClipRef;

namespace {

void ClipNotFound() { engine::log::Warning("Clip is not found"); }

}  // namespace

void AudioService::VolumeMusic(float volume) {
  volumeMusic = volume;
  if (AudioSource* music = settings.musicSource.get()) music->SetVolume(volume);
}

// Replaces the previous table; plays already waiting on a delay keep the clip they captured.
void AudioService::Initialize(AudioSceneData& data) { audioData = data; }

void AudioService::Mute(bool active) { volumeSound = active ? 1.0f : 0.0f; }

void AudioService::PlaySound(const ClipRef& clip, float delay, bool loop) {
  if (!clip) return ClipNotFound();
  // Owned by the service, so the sound is still due after the scene that asked for it has gone.
  engine::tween::DelayedCall(delay, [this, clip, loop] {
    // The source is chosen when the delay ends, not when the sound is asked for, so one that was
    // busy at the request may be free by now.
    if (AudioSource* source = GetAvariableSource()) Start(*source, clip, loop);
  }).Owner(object());
}

void AudioService::PlaySound(const ClipRef& clip) {
  if (!clip) return ClipNotFound();
  // A source that looped before must not keep looping this one-off sound.
  if (AudioSource* source = GetAvariableSource()) Start(*source, clip, false);
}

void AudioService::PlaySoundByName(const std::string& clipName, float delay) {
  AudioSceneData* data = audioData.get();
  // Before Initialize, or once the table's component has gone, the request is dropped without a
  // log line.
  if (!data) return;
  // GetAudioClip has already logged a missing key, so a null clip stops here instead of reaching
  // PlaySound and being logged twice.
  if (ClipRef clip = data->GetAudioClip(clipName)) PlaySound(clip, delay, false);
}

ClipRef AudioService::PlayRandomSound(const std::vector<ClipRef>& clips) {
  if (clips.empty()) {
    ClipNotFound();
    return nullptr;
  }
  // Relies on Range leaving out its upper end: three clips give index 0, 1 or 2. A null entry can
  // be picked too; PlaySound then logs it and null is returned.
  ClipRef clip = clips[static_cast<size_t>(engine::Rand().Range(0, static_cast<int>(clips.size())))];
  PlaySound(clip);
  return clip;
}

AudioSource* AudioService::GetAvariableSource() const {
  AudioSource* first = nullptr;
  for (const auto& ref : settings.soundSources) {
    AudioSource* source = ref.get();
    if (!source) continue;
    // The fallback is the first source that still exists, not simply entry 0: with entry 0 gone
    // and 1 and 2 busy, entry 1 is returned and its sound is replaced.
    if (!first) first = source;
    if (!source->isPlaying()) return source;
  }
  if (!first) engine::log::Warning("the sound player has no sources to play on");
  return first;
}

// Reaches only sources playing now; a delayed play that has not begun still sounds later.
void AudioService::StopSound() {
  for (const auto& ref : settings.soundSources) {
    AudioSource* source = ref.get();
    if (!source || !source->isPlaying()) continue;
    source->SetLoop(false);
    source->Stop();
  }
}

void AudioService::StopSound(const std::string& clipName) {
  for (const auto& ref : settings.soundSources) {
    AudioSource* source = ref.get();
    // The clip is tested before its name is read. The loop goes on after a match, so overlapping
    // copies of one sound all stop.
    if (!source || !source->isPlaying() || !source->clip() || source->clip()->name() != clipName) continue;
    source->SetLoop(false);
    source->Stop();
  }
}

void AudioService::PlayMusic(const ClipRef& clip) {
  if (!clip) return ClipNotFound();
  if (AudioSource* music = settings.musicSource.get()) {
    music->SetClip(clip);
    music->Play();
  }
}

void AudioService::PlayAmbientMusic(const ClipRef& clip) {
  if (!clip) return ClipNotFound();
  if (AudioSource* ambient = settings.ambientMusicSource.get()) {
    ambient->SetClip(clip);
    ambient->Play();
  }
}

void AudioService::StopMusic() {
  if (AudioSource* music = settings.musicSource.get()) music->Stop();
}

void AudioService::StopAmbientMusic() {
  if (AudioSource* ambient = settings.ambientMusicSource.get()) ambient->Stop();
}

void AudioService::StopAllMusic() {
  StopAmbientMusic();
  StopMusic();
}

void AudioService::PauseMusic() {
  if (AudioSource* music = settings.musicSource.get()) music->Pause();
}

void AudioService::ResumeMusic() {
  if (AudioSource* music = settings.musicSource.get()) music->UnPause();
}

void AudioService::Start(AudioSource& source, const ClipRef& clip, bool loop) {
  source.SetClip(clip);
  source.SetLoop(loop);
  source.Play();
}

AudioService& MakeAudioService(engine::Scene& scene, engine::Object* parent, int pooledSources) {
  engine::Object& root = scene.Create("AudioService", parent);
  AudioService::Settings settings;
  // Creation order is search order, so "Sound 0" is tried first. A count of zero leaves the pool
  // empty, and effects then only log a warning.
  for (int i = 0; i < pooledSources; ++i) {
    settings.soundSources.push_back(root.CreateChild("Sound " + std::to_string(i)).Add<AudioSource>());
  }
  // Looping is set here for both music sources, as PlayMusic and PlayAmbientMusic change only the
  // clip.
  settings.musicSource = root.CreateChild("Music").Add<AudioSource>(AudioSource::Settings{.clip = {}, .loop = true});
  settings.ambientMusicSource = root.CreateChild("Ambient").Add<AudioSource>(AudioSource::Settings{.clip = {}, .loop = true});
  return root.Add<AudioService>(std::move(settings));
}

}  // namespace foundation
