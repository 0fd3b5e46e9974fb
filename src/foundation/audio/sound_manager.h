#pragma once
// The older screens' sound player (the car game and its menus, the colouring scenes): one manager
// for the whole run with an effects, a music and an ambience source, which keeps the sound and
// music switches and volumes in the preference store. The splash places the real one; asking for
// `Instance` before that makes a bare stand-in that plays nothing, and the real one replaces it.
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace engine {
class Scene;
}

namespace foundation {

class SoundManager : public engine::Component {
 public:
  struct Settings {
    std::string clickClip = "click";
    engine::Ref<engine::AudioSource> soundSource{};
    engine::Ref<engine::AudioSource> musicSource{};
    engine::Ref<engine::AudioSource> ambienceSource{};
    /// Random sounds play at a pitch picked between these.
    float lowPitchRange = 0.95f;
    float highPitchRange = 1.05f;
    /// Scales every music volume that is set.
    float musicVolume = 1.0f;
  };

  /// A bare manager: no sources, so it plays nothing.
  SoundManager() = default;
  explicit SoundManager(Settings settings) : settings(std::move(settings)), bare(false) {}

  /// The manager of the run; without one, a bare one is made and becomes it.
  static SoundManager& Instance();
  /// The manager of the run, or null, without making one.
  static SoundManager* Existing();

  void PlayClickSound();
  /// Plays the clip once on the effects source; unless `multiChannel`, what it played is stopped first.
  void PlaySound(const engine::ClipRef& clip, bool multiChannel = false);
  /// The same, but only while the effects source is quiet, unless `playwhilePlaying`.
  void PlaySound2(const engine::ClipRef& clip, bool multiChannel, bool playwhilePlaying);
  void PlaySound(engine::AudioSource& audioSource);
  /// One of the clips at a slightly random pitch (which stays on the source); null when there is
  /// none or effects are off.
  engine::ClipRef PlayRandomSound(const std::vector<engine::ClipRef>& clips);
  void StopSound();
  void PlayAmbienceSound(const engine::ClipRef& clip);
  void StopAmbienceSound();
  /// A new tune replaces the one playing; the same tune plays on.
  void PlayBackgroundMusic(const engine::ClipRef& clip);
  void StopBackgroundMusic();

  bool MusicEnabled() const;
  bool SoundEnabled() const { return soundEnabled; }
  void ToggleMusicEnable();
  /// Flips the effects switch (the argument is not read); effects off holds the listener.
  void ToggleSoundEnable(bool value = false);
  float MusicVolume() const;
  void MusicVolume(float value);
  float SoundVolume() const;
  void SoundVolume(float value);

  static int BoolToInt(bool value) { return value ? 1 : 0; }
  static bool IntToBool(int value) { return value == 1; }

  engine::AudioSource* soundSource() const { return settings.soundSource.get(); }
  engine::AudioSource* musicSource() const { return settings.musicSource.get(); }
  engine::AudioSource* ambienceSource() const { return settings.ambienceSource.get(); }

 private:
  void OnCreated() override;
  void OnDestroyed() override;
  void TakeOver();

  Settings settings;
  bool bare = true;
  bool soundEnabled = true;
  engine::ListenerId sceneListener = 0;
  static engine::Ref<SoundManager> instance_;
};

/// The real manager on a root object of `scene`, with its three sources as children (the music
/// and the ambience loop). The splash places it once; it survives every scene after.
SoundManager& MakeSoundManager(engine::Scene& scene);

}  // namespace foundation
