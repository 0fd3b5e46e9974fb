/*
 * Button calls record which pedal is held, and the driving happens later in the engine's
 * callbacks. PhysicsTick turns the pedal and the last measured speed into one motor speed for both
 * wheels. LateTick measures that speed, holds the wheels still while paused and probes for the
 * road, and Tick runs the face timers. OnCreated must have found both wheel joints and
 * OnSceneStart the body, or PhysicsTick does nothing. The motor structs kept here are copies, so a
 * change counts only once SetMotor hands it to the joint.
 */
#include "minigames/car_race/car/car_controller.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/audio/audio_service.h"
#include "minigames/car_race/game_controller.h"
#include "minigames/car_race/level/layers.h"

namespace car_race {
namespace {

float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

// A missing joint, body or circle comes out as null, so callers need only one test.
engine::CircleCollider2D* WheelCircle(const engine::WheelJoint2D* joint) {
  engine::Rigidbody2D* wheel = joint ? joint->connectedBody() : nullptr;
  return wheel ? wheel->object().Get<engine::CircleCollider2D>() : nullptr;
}

}  // namespace

bool CarController::SmokeEmission::enabled() const { return system && system->isPlaying(); }

void CarController::SmokeEmission::SetEnabled(bool on) {
  // PhysicsTick calls this each step, so Play and Stop are passed on only when the state changes.
  if (!system || system->isPlaying() == on) return;
  if (on) {
    system->Play();
  } else {
    system->Stop();
  }
}

void CarController::Construct(foundation::AudioService& audioService) { audioService_ = engine::Ref(audioService); }

void CarController::OnCreated() {
  if (engine::Camera* camera = engine::Camera::main()) {
    glm::vec3 p = camera->transform().position();
    camera->transform().SetPosition({p.x, p.y, -settings.cameraDistance});
  }
  if (auto* controller = scene().FindObjectOfType<GameController>(true)) gameController = engine::Ref(*controller);
  auto joints = object().GetAll<engine::WheelJoint2D>();
  if (joints.size() >= 2) {
    // The order of the joints decides which wheel is which: the car template adds the back one
    // first.
    backWheel_ = engine::Ref(*joints[0]);
    frontWheel_ = engine::Ref(*joints[1]);
    if (auto* circle = WheelCircle(joints[0])) {
      // The probe reaches one wheel diameter down from the hub and replaces the configured
      // distance. A radius of 0.54 at scale 1 gives 1.08, so the road may lie up to 0.54 below the
      // tyre and still count as ground.
      settings.groundDistance = 2.0f * circle->radius() * std::abs(circle->transform().lossyScale().x);
    }
    motorBack = joints[0]->motor();
    motorFront = joints[1]->motor();
  } else {
    engine::log::Error("the car {} has no two wheels", object().name());
  }
}

void CarController::OnSceneStart() {
  carRigidbody = engine::Ref<engine::Rigidbody2D>();
  if (auto* rb = Get<engine::Rigidbody2D>()) {
    carRigidbody = engine::Ref(*rb);
    if (settings.centerOfMass) rb->SetCenterOfMass(glm::vec2(settings.centerOfMass->transform().localPosition()));
  }
  probing = true;
  // With the default top speed of 14 this is 12.6.
  cheerSpeed = settings.maxSpeed * kCheerShare;
  if (!settings.EngineSoundS) {
    if (auto* source = Get<engine::AudioSource>()) settings.EngineSoundS = engine::Ref(*source);
  }
  // PhysicsTick sets motorPower to zero above top speed, so the full power is kept here to restore
  // it from.
  powerTemp = settings.motorPower;
  emSmoke = SmokeEmission{settings.smoke};
  emSmoke.SetEnabled(false);
  gamePaused_ = false;
  SetFace(settings.normalFace);
}

bool CarController::ForwardInput() const { return clickedButton_ == CLICKED_BUTTON::FORWARD; }
bool CarController::BackwardInput() const { return clickedButton_ == CLICKED_BUTTON::BACKWARD; }

void CarController::Acceleration() {
  if (gamePaused_) return;
  engine::log::Info("Acceleration");
  FlashFace(settings.accelrationFace);
  clickedButton_ = CLICKED_BUTTON::FORWARD;
  DoEmit();
}

void CarController::Brake() {
  if (gamePaused_) return;
  engine::log::Info("Brake");
  FlashFace(settings.accelrationFace);
  clickedButton_ = CLICKED_BUTTON::BACKWARD;
}

void CarController::GasBrakeRelease() {
  engine::log::Info("GasBrakeRelease");
  clickedButton_ = CLICKED_BUTTON::NONE;
}

void CarController::Jump(float jumpFactor) {
  // isGrounded_ comes from the last ProbeGround, so a press in mid-air does nothing.
  if (gamePaused_ || !isGrounded_ || !carRigidbody) return;
  FlashFace(settings.jumpingFace);
  carRigidbody->AddForce({0.0f, jumpFactor}, engine::ForceMode2D::Impulse);
  carRigidbody->AddTorque(kJumpTorque, engine::ForceMode2D::Impulse);
}

void CarController::Stop(bool lowerVolume) {
  clickedButton_ = CLICKED_BUTTON::NONE;
  gamePaused_ = true;
  // Resume doubles what is halved here, so the two calls must come in pairs with the same flag:
  // 0.5 goes to 0.25 and back to 0.5.
  if (lowerVolume && settings.EngineSoundS) settings.EngineSoundS->SetVolume(settings.EngineSoundS->volume() * 0.5f);
}

void CarController::Resume(bool higherVolume) {
  gamePaused_ = false;
  if (higherVolume && settings.EngineSoundS) settings.EngineSoundS->SetVolume(settings.EngineSoundS->volume() * 2.0f);
}

void CarController::SetTiresFriction(float value) {
  for (auto* joint : {backWheel_.get(), frontWheel_.get()}) {
    engine::CircleCollider2D* circle = WheelCircle(joint);
    if (!circle) continue;
    // Friction lives on the material, so a wheel without one is given its own first.
    if (!circle->sharedMaterial()) circle->SetSharedMaterial(std::make_shared<engine::PhysicsMaterial2D>(value));
    circle->sharedMaterial()->SetFriction(value);
  }
}

void CarController::SetFireParticle(bool show) {
  if (settings.fireParticle) settings.fireParticle->SetActive(show);
}

bool CarController::fireShown() const { return settings.fireParticle && settings.fireParticle->activeSelf(); }

void CarController::DoEmit() {
  if (settings.wheelParticle) settings.wheelParticle->Burst(kDustPerPress);
}

void CarController::Rotate() {
  if (!carRigidbody) return;
  if (ForwardInput()) {
    carRigidbody->AddTorque(settings.RotateForce);
  } else if (BackwardInput()) {
    carRigidbody->AddTorque(-settings.RotateForce);
  }
}

void CarController::SetFace(const std::string& face) {
  if (!settings.head || face.empty()) return;
  settings.head->SetSprite(face);
  shownFace = face;
}

void CarController::FlashFace(const std::string& face) {
  SetFace(face);
  // A new flash restarts the 0.3 seconds instead of adding to them. ShowHurtFace zeroes this
  // timer, so that Tick does not swap the hurt face for the normal one.
  faceLeft = kFaceSeconds;
}

void CarController::PhysicsTick() {
  if (!backWheel_ || !frontWheel_ || !carRigidbody) return;
  const float dt = static_cast<float>(engine::kPhysicsStepSeconds);
  // Coasting: the wheels lose a small share of their speed each step, whether or not a pedal is
  // held.
  motorBack.motorSpeed = Lerp(motorBack.motorSpeed, 0.0f, dt * settings.decelerationSpeed);

  // A car tipped far onto its tail or its nose is stopped turning further and pushed back.
  float z = std::fmod(carRigidbody->rotation(), 360.0f);
  // fmod keeps the sign, so a rotation of -90 becomes 270 and falls in the nose-down range from
  // 180 to 300. Within 60 degrees of level the car is left alone.
  if (z < 0.0f) z += 360.0f;
  float spin = carRigidbody->angularVelocity();
  if (z > 60.0f && z < 180.0f && spin > 0.0f) {
    carRigidbody->SetAngularVelocity(0.0f);
    carRigidbody->AddTorque(-kRightingImpulse, engine::ForceMode2D::Impulse);
  } else if (z > 180.0f && z < 300.0f && spin < 0.0f) {
    carRigidbody->SetAngularVelocity(0.0f);
    carRigidbody->AddTorque(kRightingImpulse, engine::ForceMode2D::Impulse);
  }

  // LateTick makes speed_ positive in the direction of the held pedal, so this limit holds for
  // reversing as well as for driving forward.
  settings.motorPower = speed_ > settings.maxSpeed ? 0.0f : powerTemp;
  const bool forward = ForwardInput();
  const bool backward = !forward && BackwardInput();
  if (forward) {
    // Negative motor speed drives forward: a power of 2000 makes the goal -2000.
    motorBack.motorSpeed = Lerp(motorBack.motorSpeed, -settings.motorPower, dt * kDriveLerp);
  } else if (backward) {
    // While the back pedal is held speed_ is flipped, so a value below minus the maximum means the
    // car still rolls forward too fast. The wheels then ease towards zero before they are driven
    // into reverse.
    float goal = speed_ < -settings.maxSpeed ? 0.0f : settings.motorPower;
    motorBack.motorSpeed = Lerp(motorBack.motorSpeed, goal, dt * kDriveLerp);
  }
  backWheel_->SetMotor(motorBack);
  motorFront.motorSpeed = motorBack.motorSpeed;
  frontWheel_->SetMotor(motorFront);
  EngineSound(forward, dt);
  if (settings.useSmoke) emSmoke.SetEnabled(forward && speed_ < settings.smokeTargetSpeed);
}

void CarController::EngineSound(bool forward, float dt) {
  if (!settings.EngineSoundS) return;
  float goal = forward ? kRevvingPitch : 1.0f;
  settings.EngineSoundS->SetPitch(Lerp(settings.EngineSoundS->pitch(), goal, dt * kPitchLerp));
}

void CarController::EngineSoundMobile() { EngineSound(ForwardInput(), static_cast<float>(engine::kPhysicsStepSeconds)); }
void CarController::EngineSoundEditor() { EngineSoundMobile(); }

void CarController::Tick() {
  const float dt = engine::Time::delta();
  if (faceLeft > 0.0f) {
    faceLeft -= dt;
    if (faceLeft <= 0.0f) SetFace(settings.normalFace);
  }
  // At full throttle the car grins now and then.
  if (ForwardInput()) {
    // Only unbroken throttle counts, as a release sets the clock back to zero.
    grinClock += dt;
    if (grinClock >= kGrinEvery) {
      grinClock = 0.0f;
      FlashFace(settings.jumpingFace);
    }
  } else {
    grinClock = 0.0f;
  }
}

void CarController::LateTick() {
  if (carRigidbody) {
    speed_ = carRigidbody->velocity().x;
    if (BackwardInput()) speed_ = -speed_;
  }
  // PhysicsTick does not look at the pause, so it is enforced here on both motors.
  if (gamePaused_ && backWheel_ && frontWheel_) {
    motorBack.motorSpeed = 0.0f;
    motorFront.motorSpeed = 0.0f;
    backWheel_->SetMotor(motorBack);
    frontWheel_->SetMotor(motorFront);
  }
  if (probing) ProbeGround();
}

void CarController::ProbeGround() {
  const engine::LayerMask mask = RoadMask({kGroundLayerName, kRoadObjectsLayerName});
  engine::QueryOptions options{.hitTriggers = false, .hitStartInside = false};
  // Stays at the maximum when neither wheel finds road, which reads as airborne. The back wheel is
  // tried first, and one hit is enough.
  float d = std::numeric_limits<float>::max();
  for (auto* joint : {backWheel_.get(), frontWheel_.get()}) {
    engine::Rigidbody2D* wheel = joint ? joint->connectedBody() : nullptr;
    if (!wheel) continue;
    glm::vec2 centre = wheel->position();
    if (auto hit = engine::Physics2D::Raycast(centre, {0.0f, -1.0f}, settings.groundDistance, mask, options)) {
      d = std::abs(hit.point.y - centre.y);
      break;
    }
  }
  bool grounded = d < settings.groundDistance;
  // isGrounded_ still holds the previous result here, so the cheer comes once, at take-off, and
  // not throughout the flight.
  if (!grounded && isGrounded_ && speed_ > cheerSpeed && audioService_ && gameController) {
    audioService_->PlayRandomSound(gameController->excitedClips());
  }
  isGrounded_ = grounded;
}

}  // namespace car_race
