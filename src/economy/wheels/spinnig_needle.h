#pragma once
// The needle over the fortune wheel: a flap on a hinge that the pegs knock aside and its own motor
// pushes back. The piece whose edge it last touched is the one it points at.
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/physics/physics.h"

namespace economy {

class WheelPiece;

/// The way the wheel turns, as the child sees it.
enum class RotationDirection { ClockWise = 0, CounterClockWise = 1 };

class SpinnigNeedle : public engine::Component {
 public:
  /// The needle's push back and how far a peg may knock it, for a clockwise wheel (degrees,
  /// counted clockwise); a wheel turning the other way mirrors them with a gentler push.
  static constexpr float kClockWiseSpeed = 400.0f;
  static constexpr float kCounterClockWiseSpeed = 200.0f;
  static constexpr float kKnockLimit = 30.0f;
  /// Within this many degrees of rest the needle counts as standing straight.
  static constexpr float kRestBand = 1.0f;
  /// The hinge lets a needle pushed onto its stop sink up to two degrees past it, so the stop sits
  /// a little inside, where the sunk needle still stands straight.
  static constexpr float kStopInset = 1.2f;

  struct Settings {
    engine::Ref<engine::HingeJoint2D> joint{};
    engine::Ref<engine::EdgeCollider2D> edgeCollider{};
    engine::Ref<engine::Rigidbody2D> rb{};
  };

  SpinnigNeedle() = default;
  explicit SpinnigNeedle(Settings s) : settings(std::move(s)) {}

  void SetRotation(RotationDirection direction);
  void SetMaxTourqe(float torque);
  void SetMaxSpeed(float speed);

  WheelPiece* CurrentWheelPiece() const { return currentWheelPiece.get(); }
  RotationDirection currentDrection() const { return direction; }
  /// The needle's angle on its hinge, degrees, counter-clockwise.
  float Rotation() const;
  bool IsAtEdge() const;

 private:
  void PhysicsTick() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;
  void Detect(engine::Collider& other);

  Settings settings;
  engine::JointMotor2D jointMotor{};
  engine::JointAngleLimits2D jointAngleLimits{};
  RotationDirection direction = RotationDirection::ClockWise;
  engine::Ref<WheelPiece> currentWheelPiece{};
  engine::Ref<engine::Collider> prevCollider{};
};

}  // namespace economy
