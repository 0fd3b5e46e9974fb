#pragma once
// Something in the game that makes a sound: its clip, and any number of one-shots over it.
// Everything it plays stops when its object is deactivated or it is disabled.
#include <string>
#include <string_view>

#include <glm/vec3.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"

namespace engine {

class AudioSource : public Component {
 public:
  struct Settings {
    /// A name in assets/sound; may be empty.
    std::string clip;
    float volume = 1.0f;
    /// 2 plays twice as fast and an octave up; 0 holds the sound where it is.
    float pitch = 1.0f;
    bool loop = false;
    /// Silences the source without stopping it: its clock runs on.
    bool mute = false;
    bool playOnActivate = false;
    /// Keeps playing while the listener is paused (the pause menu's own sounds).
    bool ignoreListenerPause = false;
    /// Panned by where its object is from the listener; otherwise heard in the middle.
    bool spatial = false;
  };

  AudioSource() = default;
  explicit AudioSource(Settings settings) : settings(std::move(settings)) {}
  /// A copy has the same settings and clip but plays nothing yet.
  AudioSource(const AudioSource& other);

  const ClipRef& clip() const { return clipRef; }
  /// The clip the next Play plays; what plays now plays on.
  void SetClip(ClipRef clip);
  void SetClip(const std::string& name);
  float volume() const { return settings.volume; }
  void SetVolume(float volume);
  float pitch() const { return settings.pitch; }
  void SetPitch(float pitch);
  bool loop() const { return settings.loop; }
  void SetLoop(bool loop);
  bool mute() const { return settings.mute; }
  void SetMute(bool mute);
  bool playOnActivate() const { return settings.playOnActivate; }
  void SetPlayOnActivate(bool play) { settings.playOnActivate = play; }
  bool ignoreListenerPause() const { return settings.ignoreListenerPause; }
  void SetIgnoreListenerPause(bool ignore);
  bool spatial() const { return settings.spatial; }
  void SetSpatial(bool spatial);

  /// Plays the clip from the start (or from the time set while stopped), ending any play of it
  /// before, and unpauses the source. Nothing happens on an inactive source or without a clip.
  void Play();
  /// Stops the clip and every one-shot.
  void Stop();
  /// Stops whatever this source plays of the clip with that name.
  void Stop(std::string_view clipName);
  /// Holds the clip and the one-shots where they are.
  void Pause();
  void UnPause();
  bool paused() const { return isPaused; }
  /// Plays a clip once over whatever the source plays, at the source's pitch and its volume times
  /// this one. Several may overlap; each ends on its own.
  void PlayOneShot(const ClipRef& clip, float volume = 1.0f);
  void PlayOneShot(const std::string& clipName, float volume = 1.0f);
  /// True while the clip or a one-shot plays, by the game clock; false while the source is paused.
  bool isPlaying() const;
  /// Seconds into the clip; 0 when it is not playing.
  double time() const;
  /// Moves the playing clip; while stopped, sets where the next Play starts.
  void SetTime(double seconds);

  /// A sound on a voice of its own at a place in the world, which ends with the clip.
  static void PlayClipAtPoint(const ClipRef& clip, glm::vec3 position, float volume = 1.0f);

 private:
  void OnCreated() override;
  void OnActivated() override;
  void OnDeactivated() override;
  void OnDestroyed() override;
  void Changed();

  Settings settings;
  ClipRef clipRef;
  bool clipResolved = false;
  bool isPaused = false;
  double startTime = 0.0;
};

}  // namespace engine
