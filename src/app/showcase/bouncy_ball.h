#pragma once
// A beach ball on the street: it falls, bounces with a squash and a pop, rolls to rest, and jumps
// up again when a finger taps it. Its picture follows the body without turning the squash with it.
#include "engine/core/object.h"
#include "engine/input/pointer_events.h"

namespace app {

class BouncyBall : public engine::Component, public engine::PointerClickHandler {
 public:
  struct Settings {
    engine::Ref<engine::Object> look;    // follows the body, never turns: squashes stay upright
    engine::Ref<engine::Object> spin;    // under the look, turns as the ball rolls
    engine::Ref<engine::Object> shadow;  // on the ground under the ball
    float ground = 0.0f;                 // where the shadow lies
    float radius = 0.6f;
    float kick = 7.0f;                   // the upward speed a tap gives
  };
  explicit BouncyBall(Settings settings) : settings(std::move(settings)) {}

  int bounces() const { return bounceCount; }

 private:
  void LateTick() override;
  void OnCollisionEnter(const engine::Collision& c) override;
  void OnPointerClick(engine::PointerEventData& e) override;

  Settings settings;
  int bounceCount = 0;
  uint64_t squash = 0;
};

}  // namespace app
