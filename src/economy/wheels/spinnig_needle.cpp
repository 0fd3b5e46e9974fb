#include "economy/wheels/spinnig_needle.h"

#include <algorithm>
#include <cmath>

#include "economy/wheels/wheel_piece.h"

namespace economy {

// The wheel's settings count clockwise; the hinge counts counter-clockwise, so each is mirrored.
void SpinnigNeedle::SetRotation(RotationDirection d) {
  direction = d;
  engine::HingeJoint2D& joint = *settings.joint;
  jointMotor = joint.motor();
  jointAngleLimits = joint.limits();
  if (d == RotationDirection::ClockWise) {
    jointMotor.motorSpeed = -kClockWiseSpeed;
    jointAngleLimits = {kStopInset, kKnockLimit};
  } else {
    jointMotor.motorSpeed = kCounterClockWiseSpeed;
    jointAngleLimits = {-kKnockLimit, -kStopInset};
  }
  joint.SetMotor(jointMotor);
  joint.SetUseMotor(true);
  joint.SetLimits(jointAngleLimits);
  joint.SetUseLimits(true);
}

void SpinnigNeedle::SetMaxTourqe(float torque) {
  jointMotor = settings.joint->motor();
  jointMotor.maxMotorTorque = torque;
  settings.joint->SetMotor(jointMotor);
}

void SpinnigNeedle::SetMaxSpeed(float speed) {
  jointMotor = settings.joint->motor();
  jointMotor.motorSpeed = direction == RotationDirection::ClockWise ? -std::abs(speed) : std::abs(speed);
  settings.joint->SetMotor(jointMotor);
}

float SpinnigNeedle::Rotation() const { return settings.joint ? settings.joint->jointAngle() : 0.0f; }

bool SpinnigNeedle::IsAtEdge() const {
  float r = Rotation();
  return r < -kRestBand || r > kRestBand;
}

// A peg striking at full speed can carry the needle through its stops in one step; it is put back
// on the stop it passed, as the hinge would have held it.
void SpinnigNeedle::PhysicsTick() {
  engine::HingeJoint2D* joint = settings.joint.get();
  engine::Rigidbody2D* body = settings.rb.get();
  if (!joint || !body || !joint->useLimits()) return;
  engine::JointAngleLimits2D limits = joint->limits();
  float angle = joint->jointAngle();
  if (angle >= limits.min - kRestBand * 2.0f && angle <= limits.max + kRestBand * 2.0f) return;
  body->SetRotation(std::clamp(angle, limits.min, limits.max));
  body->SetAngularVelocity(0.0f);
}

void SpinnigNeedle::OnTriggerEnter(engine::Collider& other) { Detect(other); }
void SpinnigNeedle::OnTriggerStay(engine::Collider& other) { Detect(other); }

// Only the pieces' edges tell which piece the needle is over; pegs and the rim do not.
void SpinnigNeedle::Detect(engine::Collider& other) {
  if (dynamic_cast<engine::EdgeCollider2D*>(&other) == nullptr) return;
  if (prevCollider.get() == &other) return;
  prevCollider = engine::Ref<engine::Collider>(other);
  WheelPiece* piece = other.object().Get<WheelPiece>();
  currentWheelPiece = piece ? engine::Ref<WheelPiece>(*piece) : engine::Ref<WheelPiece>();
}

}  // namespace economy
