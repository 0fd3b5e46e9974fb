#pragma once
// The fortune wheel on its hinge: a motor drives it for a while, then it coasts against the needle
// and, once still with the needle upright, reports the piece under the needle.
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/physics/physics.h"
#include "economy/wheels/spinnig_needle.h"

namespace economy {

class HandleDrageRotate;
class WheelPiece;

class WheelSpinningController : public engine::Component {
 public:
  static constexpr float kDriveSpeed = 800.0f;
  static constexpr float kDriveTorque = 1000.0f;
  static constexpr float kBrakeTorque = 7.0f;
  static constexpr float kForceStopTorque = 1000.0f;
  /// The needle's shove off a peg it rests on.
  static constexpr float kNeedlePushTorque = 1000.0f;
  static constexpr float kNeedlePushSpeed = 7.0f;
  /// Degrees per second under which the wheel is taken as slowing to a halt.
  static constexpr float kStopThreshold = 0.2f;
  static constexpr float kStartDelay = 0.1f;
  static constexpr float kReportDelay = 0.5f;
  /// The lever drops with a spin from the play button.
  static constexpr float kHandleDrop = -40.0f;
  static constexpr float kHandleDropTime = 0.7f;

  struct Settings {
    engine::Ref<engine::HingeJoint2D> joint{};
    engine::Ref<engine::Rigidbody2D> spinnerRb{};
    engine::Ref<SpinnigNeedle> spinnigNeedle{};
    engine::Ref<HandleDrageRotate> handle{};
  };

  WheelSpinningController() = default;
  explicit WheelSpinningController(Settings s) : settings(std::move(s)) {}

  void Spin(RotationDirection direction, float time, bool rotateHandle);
  void Spin(RotationDirection direction);
  void Stop();
  void ForceStop();
  void TurnoffMotor();

  bool isMoving() const { return moving; }
  bool started() const { return startedFlag; }
  bool beingStopped() const { return stopping; }

  engine::Event<WheelPiece*> OnStop;

 private:
  void PhysicsTick() override;

  Settings settings;
  engine::JointMotor2D jointMotor{};
  bool moving = false;
  bool startedFlag = false;
  bool stopping = false;
  bool starting = false;
  float prevRotation = 0.0f;
};

}  // namespace economy
