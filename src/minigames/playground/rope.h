#pragma once
// The long rope the two neighbours turn. Its turn is a clip: each step of it shows one picture of
// the rope (behind the jumper on the way up, in front on the way down) and moves the rope's
// sensor to the rope's middle; once a turn, when the rope has passed under the feet, the clip
// says the turn is done.
#include <array>
#include <string>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace engine {
class Animator;
class Collider;
class SpriteRenderer;
struct ClipEvent;
}  // namespace engine

namespace playground {

/// The rope's sensor at its middle: it tells when the rope meets the jumper's feet.
class RopeTrigger : public engine::Component {
 public:
  static constexpr const char* kPlayerTag = "Player";
  static constexpr const char* kTurnDoneEvent = "EnableTriggerCollision";

  void EnableTriggerCollision();

  engine::Event<> OnTriggeredByPlayer;
  engine::Event<> OnEnableTriggerCollision;

 private:
  void OnTriggerEnter(engine::Collider& other) override;
};

/// The rope's picture and where its sensor sits, following the turning clip.
class RopePicture : public engine::Component {
 public:
  struct Settings {
    engine::Ref<engine::Animator> animator{};
    engine::Ref<engine::SpriteRenderer> picture{};
    engine::Ref<RopeTrigger> trigger{};
    /// The jumper's own order among the characters: the rope draws under or over it.
    int jumperOrder = 0;
  };
  static constexpr int kFrames = 8;
  /// The frame the rope rests on, over the jumper's head.
  static constexpr int kRestFrame = 4;
  static constexpr const char* kFrameEvent = "frame";

  explicit RopePicture(Settings s) : settings(std::move(s)) {}

  void ShowFrame(int frame);
  int frame() const { return shown; }
  static std::string FrameSprite(int frame);
  /// Frames 1 to 3 rise behind the jumper; the rest pass in front of it or over its head.
  static bool BehindJumper(int frame) { return frame >= 1 && frame <= 3; }

 private:
  void OnCreated() override;
  void Heard(const engine::ClipEvent& e);

  Settings settings;
  int shown = -1;
};

}  // namespace playground
