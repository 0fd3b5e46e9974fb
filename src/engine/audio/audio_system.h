#pragma once
// The engine's sound: the clip cache, every voice that plays, the listener's pause and volume.
//
// Whether a sound is playing and where it is follow the game clock, not the device. At the start
// of each tick, as game time moves on, every voice moves on by one tick times its pitch (the time
// scale does not apply: the device plays at its own speed). So a clip of 0.5 s started in tick N
// has ended when tick N+30 begins, just as a wait of 0.5 s would. The device only renders what the
// clock says, and a run is the same with sound, without a device, or headless.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"

namespace engine {

class AudioSystem : public System {
 public:
  struct Settings {
    /// The folder that holds sound/NAME.ogg; empty: `assets` beside the executable.
    std::string assetsDir;
    /// False never opens a device: the game runs silently, as it does when none opens.
    bool device = true;
    /// A clip longer than this many seconds (a place's tune) is read from its file as it plays
    /// instead of being held decoded: a tune of 48 s is 8 MiB of samples.
    double streamLongerThan = 10.0;
  };

  AudioSystem();
  explicit AudioSystem(Settings settings);
  ~AudioSystem() override;

  /// The current engine's audio system; throws when the engine has none.
  static AudioSystem& Current();
  /// The same, or nullptr when there is no engine or it has no audio system.
  static AudioSystem* Find();

  /// The clip named after assets/sound/NAME.ogg, decoded on first use and kept. A missing or
  /// unreadable clip is logged once as an error and gives nullptr (playing nullptr is silent).
  ClipRef Clip(const std::string& name);
  /// Where later clips are read from; clips already loaded stay.
  void SetAssetsDir(std::string dir);
  bool deviceOpen() const { return device.open(); }

  /// Plays a clip once from a place in the world, on a voice of its own that no source owns.
  void PlayClipAtPoint(const ClipRef& clip, glm::vec3 position, float volume = 1.0f);
  /// The same for the interface's own sounds: they play through the listener's pause, so a
  /// popup that holds the game's sounds still clicks.
  void PlayInterfaceClip(const ClipRef& clip);
  /// Stops every voice of every source (and every point) playing the clip of that name.
  void StopClip(std::string_view name);
  /// How many voices play the clip of that name (the same effect can overlap itself).
  int CountPlaying(std::string_view name) const;

  /// The clips started since the last call, by name in the order they started.
  std::vector<std::string> TakePlayedSounds() { return std::exchange(played, {}); }

  /// The listener's pause holds every voice except those of sources that ignore it.
  void SetListenerPaused(bool paused);
  bool listenerPaused() const { return listenerHeld; }
  void SetMasterVolume(float volume);
  float masterVolume() const { return master; }

 private:
  friend class AudioSource;
  friend class AudioListener;

  struct Voice {
    uint64_t id = 0;
    ClipRef clip;
    /// The source that plays it; empty for a clip played at a point.
    Ref<AudioSource> owner;
    bool owned = false;
    /// An interface sound: it plays through the listener's pause.
    bool interface = false;
    /// The source's own clip, as against its one-shots.
    bool main = false;
    /// Seconds into the clip.
    double position = 0.0;
    /// A one-shot's or a point's own volume, under the source's.
    float volume = 1.0f;
    glm::vec3 point{0.0f};
    uint64_t startedFrame = 0;
    AudioDevice::Voice deviceVoice = 0;
    bool deviceRunning = false;
    bool ended = false;
  };

  void Answers() override;
  void Paused(bool paused) override;

  Voice* Start(const ClipRef& clip, AudioSource* owner, bool main, float volume, double offset);
  /// Pushes a voice's pitch, volume, place and pause state to the device.
  void Sync(Voice& voice);
  void SyncAll();
  void PlaceListener();
  void SyncSource(const AudioSource& source);
  bool Runs(const Voice& voice) const;
  void End(Voice& voice);
  void EndWhere(const AudioSource& source, std::string_view clipName, bool mainOnly);
  Voice* MainVoice(const AudioSource& source);
  const Voice* MainVoice(const AudioSource& source) const;
  bool AnyVoice(const AudioSource& source) const;
  void RemoveEnded();

  std::string assetsDir;
  AudioDevice device;
  double streamLongerThan;
  std::unordered_map<std::string, ClipRef> clips;
  std::vector<Voice> voices;
  std::vector<std::string> played;
  Ref<AudioListener> listener;
  uint64_t nextVoice = 1;
  float master = 1.0f;
  bool listenerHeld = false;
  bool appPaused = false;
};

}  // namespace engine
