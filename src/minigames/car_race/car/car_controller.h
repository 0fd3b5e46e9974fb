#pragma once
// The little car: a body on two motor-driven wheels. Held buttons turn into motor speeds every
// physics step; the car rights itself when it tips too far, knows when its wheels are on the
// road, pulls a face at what the child does, sings its engine higher under throttle and puffs
// smoke while it speeds up.
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/physics/joints.h"

namespace engine {
class AudioSource;
class ParticleEmitter;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

namespace foundation {
class AudioService;
}

namespace car_race {

class GameController;

class CarController : public engine::Component {
 public:
  enum class CLICKED_BUTTON { NONE = 0, FORWARD = 1, BACKWARD = 2, JUMP = 3 };

  /// How long a face other than the normal one lasts.
  static constexpr float kFaceSeconds = 0.3f;
  /// A car held at full throttle grins this often.
  static constexpr float kGrinEvery = 4.0f;
  static constexpr int kDustPerPress = 60;
  /// The impulse that stops a car tipping over.
  static constexpr float kRightingImpulse = 10.0f;
  static constexpr float kJumpTorque = 5.0f;
  static constexpr float kDriveLerp = 1.4f;
  static constexpr float kPitchLerp = 5.0f;
  static constexpr float kRevvingPitch = 2.4f;
  /// Of the maximum speed, a take-off faster than this makes the driver cheer.
  static constexpr float kCheerShare = 0.9f;

  struct Settings {
    /// Shows the car's face.
    engine::Ref<engine::SpriteRenderer> head{};
    engine::Ref<engine::Object> driverSeat{};
    std::string normalFace{};
    std::string accelrationFace{};
    std::string jumpingFace{};
    /// Shown after a trap, until the car is back on the road.
    std::string hurtFace{};
    engine::Ref<engine::Object> centerOfMass{};
    float groundDistance = 2.1f;
    float motorPower = 2000.0f;
    float decelerationSpeed = 0.3f;
    float maxSpeed = 14.0f;
    float RotateForce = 140.0f;
    engine::Ref<engine::AudioSource> EngineSoundS{};
    engine::Ref<engine::ParticleEmitter> wheelParticle{};
    engine::Ref<engine::Object> fireParticle{};
    bool useSmoke = true;
    engine::Ref<engine::ParticleEmitter> smoke{};
    float smokeTargetSpeed = 17.0f;
    float cameraDistance = 30.0f;
  };

  /// The exhaust's emission switch: on, the smoke puffs; off, what is out drifts away. Without a
  /// smoke emitter it stays off.
  struct SmokeEmission {
    engine::Ref<engine::ParticleEmitter> system{};
    bool enabled() const;
    void SetEnabled(bool on);
  };

  CarController() = default;
  explicit CarController(Settings settings) : settings(std::move(settings)) {}
  void Construct(foundation::AudioService& audioService);

  void Acceleration();
  void Brake();
  void GasBrakeRelease();
  void Jump(float jumpFactor);
  void Stop(bool lowerVolume);
  void Resume(bool higherVolume);
  void SetTiresFriction(float value);
  void SetFireParticle(bool show);
  void DoEmit();
  void Rotate();
  void SetFace(const std::string& face);
  void ShowNormalFace() { SetFace(settings.normalFace); }
  void ShowHurtFace() {
    faceLeft = 0.0f;
    SetFace(settings.hurtFace);
  }
  void EngineSoundMobile();
  void EngineSoundEditor();

  float maxSpeed() const { return settings.maxSpeed; }
  void SetMaxSpeed(float value) { settings.maxSpeed = value; }
  float speed() const { return speed_; }
  bool isGrounded() const { return isGrounded_; }
  bool gamePaused() const { return gamePaused_; }
  CLICKED_BUTTON clickedButton() const { return clickedButton_; }
  void SetClickedButton(CLICKED_BUTTON button) { clickedButton_ = button; }
  float motorPower() const { return settings.motorPower; }
  engine::WheelJoint2D* backWheel() const { return backWheel_.get(); }
  engine::WheelJoint2D* frontWheel() const { return frontWheel_.get(); }
  engine::Object* driverSeat() const { return settings.driverSeat.get(); }
  engine::Rigidbody2D* body() const { return carRigidbody.get(); }
  bool fireShown() const;
  const std::string& face() const { return shownFace; }
  engine::AudioSource* engineSound() const { return settings.EngineSoundS.get(); }
  bool smoking() const { return emSmoke.enabled(); }

 private:
  void OnCreated() override;
  void OnSceneStart() override;
  void PhysicsTick() override;
  void Tick() override;
  void LateTick() override;
  /// Shows a face, and the normal one again a moment later.
  void FlashFace(const std::string& face);
  bool ForwardInput() const;
  bool BackwardInput() const;
  void ProbeGround();
  void EngineSound(bool forward, float dt);

  Settings settings;
  engine::Ref<foundation::AudioService> audioService_;
  engine::Ref<GameController> gameController;
  engine::Ref<engine::WheelJoint2D> backWheel_;
  engine::Ref<engine::WheelJoint2D> frontWheel_;
  engine::Ref<engine::Rigidbody2D> carRigidbody;
  engine::JointMotor2D motorBack{};
  engine::JointMotor2D motorFront{};
  SmokeEmission emSmoke{};
  CLICKED_BUTTON clickedButton_ = CLICKED_BUTTON::NONE;
  float speed_ = 0.0f;
  bool isGrounded_ = false;
  bool gamePaused_ = false;
  float powerTemp = 2000.0f;
  float cheerSpeed = 0.0f;
  bool probing = false;
  float grinClock = 0.0f;
  float faceLeft = 0.0f;
  std::string shownFace;
};

}  // namespace car_race
