#pragma once
// The game's sound player, one for the whole run: a pool of sources for effects, one for the
// music and one for the ambient loop. Each scene hands it its own table of sounds, so a part
// plays "splash" or "coin" by name without knowing which scene it is in.
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "foundation/audio/audio_scene_data.h"

namespace engine {
class Scene;
}

namespace foundation {

class AudioService : public engine::Component {
 public:
  struct Settings {
    /// The effects pool, in the order a free source is looked for.
    std::vector<engine::Ref<engine::AudioSource>> soundSources{};
    engine::Ref<engine::AudioSource> musicSource{};
    engine::Ref<engine::AudioSource> ambientMusicSource{};
  };

  AudioService() = default;
  explicit AudioService(Settings settings) : settings(std::move(settings)) {}

  /// Kept for whoever asks; no source follows it.
  float VolumeSound() const { return volumeSound; }
  void VolumeSound(float volume) { volumeSound = volume; }
  float VolumeMusic() const { return volumeMusic; }
  /// Also turns the music source to this volume.
  void VolumeMusic(float volume);

  /// The scene's table of sounds, handed over when the scene is wired.
  void Initialize(AudioSceneData& audioData);
  /// Kept as the older screens expect it: true sets the effects volume to 1, false to 0.
  void Mute(bool active);

  /// Plays the clip on a pooled source after `delay` seconds (0: the next tick), looping or not.
  /// The play is not tracked: one asked for just before a scene change still sounds after it.
  void PlaySound(const engine::ClipRef& clip, float delay, bool loop);
  /// Plays the clip once on a pooled source now.
  void PlaySound(const engine::ClipRef& clip);
  /// The current scene's sound under that key, after `delay` seconds.
  void PlaySoundByName(const std::string& clipName, float delay = 0.0f);
  /// One of the clips at random, played now; returns it (null for an empty list).
  engine::ClipRef PlayRandomSound(const std::vector<engine::ClipRef>& clips);
  /// The first pooled source that is free; with all of them busy, the first one (its sound is cut).
  engine::AudioSource* GetAvariableSource() const;
  engine::AudioSource* GetMusicSource() const { return settings.musicSource.get(); }

  /// Stops every pooled sound, loops included.
  void StopSound();
  /// Stops the pooled sources whose clip has this name.
  void StopSound(const std::string& clipName);

  /// Starts the clip on the music source from its beginning.
  void PlayMusic(const engine::ClipRef& clip);
  void PlayAmbientMusic(const engine::ClipRef& clip);
  void StopMusic();
  void StopAmbientMusic();
  void StopAllMusic();
  void PauseMusic();
  void ResumeMusic();

 private:
  void Start(engine::AudioSource& source, const engine::ClipRef& clip, bool loop);

  Settings settings;
  float volumeSound = 1.0f;
  float volumeMusic = 1.0f;
  engine::Ref<AudioSceneData> audioData;
};

/// How many effects may sound at once.
inline constexpr int kPooledSources = 16;

/// The service on an object of its own (a root of `scene` unless a parent is given), with its pool
/// and the two looping music sources as children. The game makes it once, among the persistent objects.
AudioService& MakeAudioService(engine::Scene& scene, engine::Object* parent = nullptr, int pooledSources = kPooledSources);

}  // namespace foundation
