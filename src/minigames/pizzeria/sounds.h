#pragma once
// The kitchen's sounds played from animations: a component whose operations the clips' events call,
// and two hooks of the friends' state machines (a sound on entering a state; the bubbles let go).
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "foundation/audio/audio_service.h"

namespace pizzeria {

/// Each operation plays one of its clips once, over whatever is playing.
class PlaySounds : public engine::Component {
 public:
  struct Settings {
    /// 0: talking, rolling, cutting, pouring, the door and the coins; 1: eating; 2: drinking; 3: walking.
    std::vector<engine::ClipRef> audioClips{};
  };

  PlaySounds() = default;
  explicit PlaySounds(Settings s) : settings(std::move(s)) {}
  void Construct(foundation::AudioService& sound) { soundController = sound; }

  void Talking() { Play(0); }
  void RollDough() { Play(0); }
  void Cut() { Play(0); }
  void Pour() { Play(0); }
  void CutDough() { Play(0); }
  void Door() { Play(0); }
  void CollectCoins() { Play(0); }
  void Eating() { Play(1); }
  void Drinking() { Play(2); }
  void Walk() { Play(3); }
  void StopSound();

 private:
  void Play(size_t index);

  Settings settings;
  engine::Ref<foundation::AudioService> soundController;
};

/// Plays a sound of the kitchen's table when its state starts.
class PizzaSoundPlayer : public engine::StateHook {
 public:
  explicit PizzaSoundPlayer(std::string sound) : audio(std::move(sound)) {}
  void OnEnter(engine::Animator& animator, const std::string& state) override;

 private:
  std::string audio;
};

/// The bubbles are blown once: entering their state lets go of the wish.
class BubblesAnimationHandler : public engine::StateHook {
 public:
  void OnEnter(engine::Animator& animator, const std::string& state) override;
};

}  // namespace pizzeria
