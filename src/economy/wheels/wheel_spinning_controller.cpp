/*
 * Takes a spin from motor start to the report of the winning piece. Spin sets the needle and the
 * hinge motor going, and the physics tick then follows the wheel's speed through running, braking
 * and standing still. If the needle is caught at an edge when the wheel slows, it is made to push
 * free before the brake goes on.
 */
#include "economy/wheels/wheel_spinning_controller.h"

#include <cmath>

#include "economy/wheels/handle_drage_rotate.h"
#include "engine/core/log.h"
#include "engine/core/tween.h"

namespace economy {

void WheelSpinningController::Spin(RotationDirection direction, float time, bool rotateHandle) {
  if (moving) return;
  if (HandleDrageRotate* handle = settings.handle.get()) {
    handle->SetState();
    if (rotateHandle) engine::tween::RotateBy(handle->transform(), kHandleDrop, kHandleDropTime);
  }
  Spin(direction);
  engine::tween::DelayedCall(time, [this] {
    if (HandleDrageRotate* handle = settings.handle.get()) handle->ResetState();
    TurnoffMotor();
  });
}

// The drive counts clockwise; the hinge turns clockwise for a negative speed.
void WheelSpinningController::Spin(RotationDirection direction) {
  if (startedFlag || starting) return;
  // Covers the 0.1 seconds until startedFlag is set: a second call is ignored, and the tick does
  // not take the wheel's first zero speed for a finished spin.
  starting = true;
  engine::tween::DelayedCall(kStartDelay, [this] {
    starting = false;
    startedFlag = true;
  });
  jointMotor.maxMotorTorque = kDriveTorque;
  settings.spinnigNeedle->SetRotation(direction);
  jointMotor.motorSpeed = direction == RotationDirection::ClockWise ? -kDriveSpeed : kDriveSpeed;
  settings.joint->SetMotor(jointMotor);
  settings.joint->SetUseMotor(true);
}

void WheelSpinningController::Stop() {
  jointMotor.motorSpeed = 0.0f;
  jointMotor.maxMotorTorque = kBrakeTorque;
  settings.joint->SetMotor(jointMotor);
  settings.joint->SetUseMotor(true);
}

// Same zero target speed as Stop, with torque 1000 instead of 7.
void WheelSpinningController::ForceStop() {
  jointMotor.motorSpeed = 0.0f;
  jointMotor.maxMotorTorque = kForceStopTorque;
  settings.joint->SetMotor(jointMotor);
  settings.joint->SetUseMotor(true);
}

void WheelSpinningController::TurnoffMotor() { settings.joint->SetUseMotor(false); }

void WheelSpinningController::PhysicsTick() {
  if (!settings.spinnerRb || !settings.spinnigNeedle) return;
  SpinnigNeedle& needle = *settings.spinnigNeedle;
  float v = settings.spinnerRb->angularVelocity();
  float r = settings.spinnerRb->rotation();
  // Needing moving here keeps a wheel that has not yet picked up speed from being braked; stopping
  // holds this branch, whatever the speed, until the needle is free.
  if ((std::abs(v) <= kStopThreshold && moving) || stopping) {
    if (!needle.IsAtEdge()) {
      moving = false;
      stopping = false;
      Stop();
      needle.SetMaxTourqe(kBrakeTorque);
    } else if (!stopping) {
      // The needle rests on a peg: it shoves itself and the wheel back off it.
      stopping = true;
      TurnoffMotor();
      needle.SetMaxTourqe(kNeedlePushTorque);
      needle.SetMaxSpeed(kNeedlePushSpeed);
    }
  } else if (std::abs(v) >= kStopThreshold && !moving && startedFlag) {
    engine::log::Info("Running");
    moving = true;
  }
  if (v == 0.0f && startedFlag && !needle.IsAtEdge()) {
    // Cleared at once so that one spin gives one report. The piece is read when the delay ends,
    // not now.
    startedFlag = false;
    engine::log::Info("Stopped!!");
    engine::tween::DelayedCall(kReportDelay, [this] { OnStop(settings.spinnigNeedle->CurrentWheelPiece()); });
  }
  if (startedFlag && !stopping) {
    // A clockwise spin lowers the angle: 100 to 98 is forward, 98 to 99 is backwards and brakes.
    // This is skipped while the needle is pushing.
    bool backwards = needle.currentDrection() == RotationDirection::ClockWise ? r > prevRotation : r < prevRotation;
    if (backwards) {
      engine::log::Info("Going Backwards!");
      Stop();
    }
  }
  prevRotation = r;
}

}  // namespace economy
