#pragma once
// An older on-screen control icon that pointed at a car: left, right or jump. A press nudges its
// own copy of the car's first wheel motor and tells the log; the copy never goes back to the
// wheel, so the car drives on as before.
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/input/pointer_events.h"
#include "engine/physics/joints.h"

namespace car_race {

class IconController : public engine::Component, public engine::PressListener {
 public:
  enum class IconType { LEFT = 0, RIGHT = 1, JUMP = 2 };
  /// What one press moves the copied motor by, in degrees per second.
  static constexpr float kNudge = 10.0f;

  struct Settings {
    /// The car whose first wheel's motor is copied.
    engine::Ref<engine::Object> target{};
    IconType iconType = IconType::LEFT;
  };

  explicit IconController(Settings settings) : settings(settings) {}

  const engine::JointMotor2D& motor() const { return motor_; }
  IconType iconType() const { return settings.iconType; }

 private:
  void OnSceneStart() override;
  void MousePressed() override;

  Settings settings;
  engine::JointMotor2D motor_{};
};

}  // namespace car_race
