#pragma once
// How a street car looks while it drives or waits: its armature's clips when it has one, else its
// animator's parameters. Its wheels turn while it drives; turning it round mirrors it.
#include "engine/core/object.h"

#include "engine/animation/animator.h"
#include "engine/animation/armature.h"

namespace town {

class CarAnimation : public engine::Component {
 public:
  static constexpr const char* kDriveClip = "normal_drive";
  static constexpr const char* kIdleClip = "idle_1";
  /// Seconds of the cross-fade into the idle clip.
  static constexpr float kIdleFade = 0.1f;

  struct Settings {
    engine::Ref<engine::Armature> armatureComponent{};
    engine::Ref<engine::Animator> animator{};
  };

  CarAnimation() = default;
  explicit CarAnimation(Settings settings) : settings(std::move(settings)) {}

  /// Mirrored when true: a car driving left.
  void FlipXAnimation(bool state);
  void Drive();
  void Stop();

  bool driving() const { return isDriving; }

 private:
  Settings settings;
  bool isDriving = false;
};

}  // namespace town
