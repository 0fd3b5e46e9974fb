/*
 * Holds one manager for the run in a static reference and routes clips to separate effects, music
 * and ambience sources. A real manager goes from OnCreated to TakeOver, which registers it,
 * applies the stored switches and volumes and makes it persistent; a bare one is registered by
 * Instance alone. Turning effects off both blocks new effects here and pauses the listener, while
 * music is switched by muting its source.
 */
#include "foundation/audio/sound_manager.h"

#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/storage/prefs.h"
#include "foundation/audio/named_sound.h"

namespace foundation {

using engine::AudioSource;
using engine::ClipRef;
namespace Prefs = engine::Prefs;

engine::Ref<SoundManager> SoundManager::instance_;

namespace {

constexpr const char* kSoundEnable = "sound_enable";
constexpr const char* kMusicEnable = "music_enable";
constexpr const char* kSoundVolume = "sound_volume";
constexpr const char* kMusicVolume = "music_volume";

void HoldListener(bool held) {
  if (auto* audio = engine::AudioSystem::Find()) audio->SetListenerPaused(held);
}

}  // namespace

// Ask again at each use instead of keeping the reference: a bare manager is destroyed when the
// real one arrives.
SoundManager& SoundManager::Instance() {
  if (SoundManager* existing = instance_.get()) return *existing;
  SoundManager& bare = engine::Engine::Current().persistentScene().Create("SoundManager").Add<SoundManager>();
  // A bare manager leaves OnCreated early and never reaches TakeOver, so it has to be registered
  // here.
  instance_ = bare;
  return bare;
}

SoundManager* SoundManager::Existing() { return instance_.get(); }

void SoundManager::OnCreated() {
  // Ambience ends with its scene, while music is left playing across the change. Subscribing comes
  // before the early returns, so bare and duplicate managers hold a listener too, which
  // OnDestroyed removes.
  sceneListener = engine::Engine::Current().OnActiveSceneChanged.Add(*this, [this](const std::string&, const std::string&) {
    if (AudioSource* ambience = settings.ambienceSource.get(); ambience && ambience->isPlaying()) ambience->Stop();
  });
  if (bare) return;
  SoundManager* current = instance_.get();
  // When a second real manager appears, the first keeps its place and the newcomer destroys its
  // own object.
  if (current && current != this && !current->bare) {
    object().Destroy();
    return;
  }
  // A bare stand-in made before the splash gives way to the real manager.
  if (current && current != this) current->object().Destroy();
  TakeOver();
}

void SoundManager::TakeOver() {
  instance_ = this;
  // A missing key counts as on, and only a stored 1 reads as true.
  soundEnabled = IntToBool(Prefs::GetInt(kSoundEnable, 1));
  if (AudioSource* effects = settings.soundSource.get()) effects->SetVolume(Prefs::GetFloat(kSoundVolume, 1.0f));
  if (AudioSource* music = settings.musicSource.get()) {
    music->SetMute(Prefs::GetInt(kMusicEnable, 1) == 0);
    // Effects off pauses the listener; without this the music would fall silent with them.
    music->SetIgnoreListenerPause(true);
    music->SetVolume(Prefs::GetFloat(kMusicVolume, 0.5f));
  }
  if (!soundEnabled) HoldListener(true);
  object().MarkPersistent();
}

void SoundManager::OnDestroyed() {
  // At shutdown the engine may already be gone, and asking for the current one would then be
  // wrong.
  if (engine::Engine::Exists()) engine::Engine::Current().OnActiveSceneChanged.Remove(sceneListener);
}

void SoundManager::PlayClickSound() {
  AudioSource* effects = settings.soundSource.get();
  if (soundEnabled && effects) effects->PlayOneShot(LoadClip(settings.clickClip));
}

void SoundManager::PlaySound(const ClipRef& clip, bool multiChannel) {
  AudioSource* effects = settings.soundSource.get();
  if (!soundEnabled || !effects) return;
  if (!multiChannel) effects->Stop();
  effects->PlayOneShot(clip);
}

void SoundManager::PlaySound2(const ClipRef& clip, bool multiChannel, bool playwhilePlaying) {
  AudioSource* effects = settings.soundSource.get();
  // The effects switch is not checked here because PlaySound does it.
  if (effects && (!effects->isPlaying() || playwhilePlaying)) PlaySound(clip, multiChannel);
}

void SoundManager::PlaySound(AudioSource& audioSource) {
  if (soundEnabled) audioSource.Play();
}

ClipRef SoundManager::PlayRandomSound(const std::vector<ClipRef>& clips) {
  if (clips.empty() || !soundEnabled) return nullptr;
  ClipRef clip = clips[static_cast<size_t>(engine::Rand().Range(0, static_cast<int>(clips.size())))];
  if (AudioSource* effects = settings.soundSource.get()) {
    effects->SetPitch(engine::Rand().Range(settings.lowPitchRange, settings.highPitchRange));
    // Sets the source's own clip instead of layering a one-shot, so a new pick replaces the
    // previous one.
    effects->SetClip(clip);
    effects->Play();
  }
  return clip;
}

void SoundManager::StopSound() {
  if (AudioSource* effects = settings.soundSource.get()) effects->Stop();
}

void SoundManager::PlayAmbienceSound(const ClipRef& clip) {
  AudioSource* ambience = settings.ambienceSource.get();
  // Even a different clip is ignored while one is playing; call StopAmbienceSound first to change
  // it.
  if (!ambience || ambience->isPlaying()) return;
  engine::log::Info("playing AmbienceSound");
  ambience->SetClip(clip);
  ambience->Play();
}

void SoundManager::StopAmbienceSound() {
  if (AudioSource* ambience = settings.ambienceSource.get()) ambience->Stop();
}

void SoundManager::PlayBackgroundMusic(const ClipRef& clip) {
  AudioSource* music = settings.musicSource.get();
  if (!music) return;
  // A null clip or the current one falls to the other branch, which only starts the source again
  // if it had stopped.
  if (clip && clip != music->clip()) {
    music->SetClip(clip);
    music->Play();
  } else if (!music->isPlaying()) {
    music->Play();
  }
}

void SoundManager::StopBackgroundMusic() {
  if (AudioSource* music = settings.musicSource.get()) music->Stop();
}

bool SoundManager::MusicEnabled() const {
  AudioSource* music = settings.musicSource.get();
  // Reports the mute switch, not whether a tune is playing; with no music source it answers true.
  return !music || !music->mute();
}

void SoundManager::ToggleMusicEnable() {
  AudioSource* music = settings.musicSource.get();
  if (!music) return;
  music->SetMute(!music->mute());
  // The stored value is the opposite of mute: muting writes 0, which TakeOver turns back into a
  // mute.
  Prefs::SetInt(kMusicEnable, BoolToInt(!music->mute()));
  Prefs::Save();
  engine::log::Info("music muted: {}", music->mute());
  // A muted source plays on silently, so unmuting later finds the tune going.
  music->Play();
}

void SoundManager::ToggleSoundEnable(bool) {
  soundEnabled = !soundEnabled;
  Prefs::SetInt(kSoundEnable, BoolToInt(soundEnabled));
  HoldListener(!soundEnabled);
}

float SoundManager::MusicVolume() const {
  AudioSource* music = settings.musicSource.get();
  return music ? music->volume() : 0.0f;
}

void SoundManager::MusicVolume(float value) {
  AudioSource* music = settings.musicSource.get();
  if (!music) return;
  // With a scale of 0.5, a value of 0.8 sets and stores 0.4. The store holds the scaled volume, so
  // TakeOver applies it without scaling again.
  music->SetVolume(settings.musicVolume * value);
  Prefs::SetFloat(kMusicVolume, music->volume());
}

float SoundManager::SoundVolume() const {
  AudioSource* effects = settings.soundSource.get();
  return effects ? effects->volume() : 0.0f;
}

void SoundManager::SoundVolume(float value) {
  AudioSource* effects = settings.soundSource.get();
  if (!effects) return;
  effects->SetVolume(value);
  Prefs::SetFloat(kSoundVolume, effects->volume());
}

SoundManager& MakeSoundManager(engine::Scene& scene) {
  engine::Object& root = scene.Create("SoundManager");
  SoundManager::Settings settings;
  settings.soundSource = root.CreateChild("Effects").Add<AudioSource>();
  settings.musicSource = root.CreateChild("Music").Add<AudioSource>(AudioSource::Settings{.clip = {}, .loop = true});
  settings.ambienceSource = root.CreateChild("Ambience").Add<AudioSource>(AudioSource::Settings{.clip = {}, .loop = true});
  // Passing settings selects the constructor that clears the bare flag, which lets OnCreated go on
  // to TakeOver. The sources are children of the root that TakeOver marks persistent.
  return root.Add<SoundManager>(std::move(settings));
}

}  // namespace foundation
