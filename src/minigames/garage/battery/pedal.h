#pragma once
// The charger's foot pedal: a press pushes it down for a second and sends one charge into the
// battery; presses while it is down, or once the battery is full, do nothing.
#include <string>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/input/pointer_events.h"

namespace engine {
class Animator;
class Armature;
}  // namespace engine

namespace garage {

enum class PedalState : int { Active = 0, Pressed = 1, Complete = 2 };

class Pedal : public engine::Component, public engine::PressListener {
 public:
  struct Settings {
    engine::Ref<engine::Armature> armature{};
  };

  static constexpr float kPressSeconds = 1.0f;
  static constexpr const char* kPressTrigger = "PressPedal";
  static constexpr const char* kPowerAnimation = "power";

  Pedal() = default;
  explicit Pedal(Settings s) : settings(std::move(s)) {}

  void SetState(PedalState s) { state = s; }
  PedalState State() const { return state; }
  void PlayAnimation(const std::string& name, bool looping);
  void CallbackPress();

  engine::Event<> Pressed;

 private:
  void OnActivated() override;
  void MousePressed() override;

  Settings settings;
  engine::Ref<engine::Animator> animator;
  PedalState state = PedalState::Active;
};

}  // namespace garage
