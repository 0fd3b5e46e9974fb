/*
 * Drives a car towards a target point and reports what it touches. SetTarget stores the point and
 * wakes the car; from then on Tick moves and turns it, except during a lane change, when
 * ChangeLineRoutine does the moving and hands back through SetTarget. Nitro works through a
 * multiplier that both ways of moving share. Trigger contacts become events, while contacts
 * between cars go to RaceCarsAIManager. The car does not choose its next point: a listener of
 * OnPointReached has to set it.
 */
#include "minigames/garage/race/car.h"

#include <algorithm>
#include <cmath>

#include <glm/gtx/norm.hpp>

#include "engine/core/scene.h"

#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics3d.h"
#include "engine/render/mesh_renderer.h"
#include "minigames/garage/race/race_cars_ai_manager.h"

namespace garage {

glm::quat LookRotation(glm::vec3 direction) {
  // A direction of no length cannot be normalized, so it gives the rotation that changes nothing.
  if (glm::length2(direction) < 1e-10f) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  glm::vec3 d = glm::normalize(direction);
  float yaw = std::atan2(d.x, d.z);
  // A positive turn about x tips the nose down, hence the minus for a climb. The clamp keeps
  // rounding just past 1 from making asin return NaN.
  float pitch = -std::asin(std::clamp(d.y, -1.0f, 1.0f));
  return glm::angleAxis(yaw, glm::vec3(0, 1, 0)) * glm::angleAxis(pitch, glm::vec3(1, 0, 0));
}

namespace DabbitRace {

namespace {
// Compared with a squared distance, so it stands for 0.00001 units.
constexpr float kSamePlace = 1e-10f;
constexpr float kNoHeading = 0.00001f;
constexpr float kCrashBrighten = 0.5f;
constexpr int kCrashBlinks = 4;

glm::quat Towards(glm::quat from, glm::quat to, float t) {
  // A quaternion and its negative are the same rotation; flipping the sign makes the blend take
  // the shorter way round.
  if (glm::dot(from, to) < 0.0f) to = -to;
  return glm::normalize(glm::slerp(from, to, std::clamp(t, 0.0f, 1.0f)));
}
}  // namespace

Car::Car(Settings s)
    : currentLine(s.currentLine),
      frontPoint(s.frontPoint),
      motorSpeed(s.motorSpeed),
      rotateSpeed(s.rotateSpeed),
      nitroEffect(s.nitroEffect),
      rotateTime(s.rotateTime),
      lineWidth(s.lineWidth),
      collisionDuration(s.collisionDuration) {}

void Car::OnCreated() {
  if (auto* box = Get<engine::BoxCollider3D>()) carCollider = *box;
  for (auto* mesh : object().GetAllInChildren<engine::MeshRenderer>(true)) meshRenderers.emplace_back(*mesh);
  if (auto* manager = scene().FindObjectOfType<RaceCarsAIManager>(true)) raceCarsAIManager = *manager;
  if (nitroEffect) nitroEffect->SetActive(false);
  StartRoutine(MonitoringSpeed());
}

glm::vec3 Car::FrontPosition() const { return frontPoint ? frontPoint->transform().position() : transform().position(); }

void Car::SetTarget(glm::vec3 point) {
  carTransform = object();
  targetPoint = point;
  // The heading is measured from the front point, not from the car's centre, which is what
  // UpdateCarPosition brings to the target.
  glm::vec3 heading = point - FrontPosition();
  targetAngle = glm::length(heading) < kNoHeading ? glm::quat(1.0f, 0.0f, 0.0f, 0.0f) : LookRotation(heading);
  isActive = true;
}

void Car::SetPosition(int value) {
  position = value;
  OnPositionChanged(value);
}

void Car::Tick() {
  // ChangeLineRoutine moves the car itself during a lane change; moving it here as well would add
  // a second step in the same frame and pull it towards the old heading.
  if (!isActive || isChangeLine) return;
  UpdateCarPosition(targetPoint);
  UpdateCarRotation(targetAngle);
}

void Car::UpdateCarPosition(glm::vec3 point) {
  glm::vec3 at = transform().position();
  // At speed 15 and a frame of 0.02 s the step is 0.3 units, or 0.54 with a nitro multiplier of
  // 1.8.
  float step = motorSpeed * nitroMultiplier * engine::Time::delta();
  glm::vec3 way = point - at;
  float left = glm::length(way);
  // Landing exactly on the point prevents overshooting, avoids a division by zero when the car is
  // already there, and lets ChangeLineRoutine see that it has arrived.
  transform().SetPosition(left <= step ? point : at + way / left * step);
}

void Car::UpdateCarRotation(glm::quat rotation) {
  transform().SetRotation(Towards(transform().rotation(), rotation, rotateSpeed * engine::Time::delta()));
}

bool Car::CanChangeLine(int direction) const {
  int next = currentLine + direction;
  // Lanes run from 0 to 2, so a car in lane 2 is refused direction 1.
  return !isBroken && !isChangeLine && next >= 0 && next <= 2;
}

// Checks nothing itself: callers ask CanChangeLine first. The lane number changes at once, long
// before the car has crossed over.
void Car::StartLineChange(int direction) {
  StartRoutine(ChangeLineRoutine(direction));
  currentLine += direction;
}

bool Car::ChangeLine(int direction) {
  if (!CanChangeLine(direction)) return false;
  StartLineChange(direction);
  return true;
}

engine::Routine Car::ChangeLineRoutine(int direction) {
  isChangeLine = true;
  const glm::vec3 front = FrontPosition();
  // The spot is fixed once, before the car starts to turn: with a width of 2.5 and direction -1 it
  // lies 2.5 units to the left of the front point and one unit ahead of it.
  const glm::vec3 side = front + transform().right() * (lineWidth * static_cast<float>(direction)) + transform().forward();
  turning = StartRoutine(ChangeCarRotation(LookRotation(side - front)));
  while (true) {
    if (glm::distance2(transform().position(), side) < kSamePlace) {
      // Aims afresh from the new place. The target may have been replaced while the car was
      // crossing, and the latest one is used.
      SetTarget(targetPoint);
      // The turn may have time left; if it kept running it would work against the rotation Tick
      // applies from now on.
      StopRoutine(turning);
      isChangeLine = false;
      co_return;
    }
    UpdateCarPosition(side);
    co_await engine::NextFrame{};
  }
}

engine::Routine Car::ChangeCarRotation(glm::quat rotation) {
  // Only part of the turn towards the next lane: the car swerves rather than faces across.
  rotation.y *= 0.3f;
  rotation.w *= 0.3f;
  rotation = glm::normalize(rotation);
  float spent = 0.0f;
  while (spent < rotateTime) {
    UpdateCarRotation(rotation);
    co_await engine::NextFrame{};
    spent += engine::Time::delta();
  }
}

void Car::Nitro(float speedMultiplier, float duration) { StartRoutine(IgniteNitro(speedMultiplier, duration)); }

// Boosts run one after another instead of stacking: two of 2.5 s asked for together last about 5 s
// at the single multiplier.
engine::Routine Car::IgniteNitro(float speedMultiplier, float duration) {
  ++boostsWaiting;
  while (nitroIsOn) co_await engine::NextFrame{};
  --boostsWaiting;
  nitroIsOn = true;
  nitroMultiplier = speedMultiplier;
  if (nitroEffect) nitroEffect->SetActive(true);
  co_await engine::Seconds(duration);
  nitroMultiplier = 1.0f;
  if (nitroEffect) nitroEffect->SetActive(false);
  nitroIsOn = false;
}

engine::Routine Car::MonitoringSpeed() {
  while (true) {
    co_await engine::RealSeconds(kSpeedSampleSeconds);
    glm::vec3 at = transform().position();
    // A zero oldPos means that no sample has been taken yet. Otherwise 3 units covered in one
    // sample read as 3 * 0.2 * 250 = 150.
    if (oldPos != glm::vec3(0.0f)) realSpeed = glm::distance(oldPos, at) * kSpeedSampleSeconds;
    oldPos = at;
    realSpeed *= kSpeedScale;
    if (realSpeed <= kStandingSpeed) realSpeed = 0.0f;
    OnReadSpeed(realSpeed);
  }
}

void Car::OnTriggerEnter3D(engine::Collider3D& other) {
  if (!isActive) return;
  engine::Object& met = other.object();
  if (met.CompareTag(kCarTag)) CollisionWithCar(met.Get<Car>());
  if (met.CompareTag(kFinishTag)) {
    // The first crossing of the line only begins the lap; a later one finishes.
    if (!isStart) {
      isStart = true;
      return;
    }
    Finish();
  }
  // Before its lap has begun a car only notices other cars and the line.
  if (!isStart) return;
  if (met.CompareTag(kPointTag)) OnPointReached(*this);
  onCollision(other);
}

void Car::Finish() {
  // Lane changes stay possible until this delay ends, and the car drives on even afterwards
  // because isActive is left alone. OnFinishReached does not wait for it.
  engine::tween::DelayedCall(engine::Rand().Range(kFinishCoastMin, kFinishCoastMax), [this] {
    if (carCollider) carCollider->SetEnabled(false);
    isBroken = true;
  });
  OnFinishReached();
}

void Car::TriggerStayed(engine::Collider& other) {
  if (!isActive) return;
  if (Car* car = other.object().Get<Car>()) CollisionWithCar(car);
}

// The car that was met gives way if the computer drives it; otherwise this one does, if it is the
// computer's. The child's car is therefore never steered from here.
void Car::CollisionWithCar(Car* other) {
  if (!raceCarsAIManager || other == nullptr) return;
  if (raceCarsAIManager->Drives(*other)) {
    raceCarsAIManager->ChangeAction(*other, true);
  } else if (raceCarsAIManager->Drives(*this)) {
    raceCarsAIManager->ChangeAction(*this, true);
  }
}

void Car::CollisionWithCar_Old(Car* other) {
  if (other == nullptr || other->isBroken) return;
  isActive = false;
  isBroken = true;
  if (carCollider) carCollider->SetEnabled(false);
  for (auto& mesh : meshRenderers) {
    if (!mesh) continue;
    engine::Color base = mesh->color();
    engine::Color bright{std::min(1.0f, base.r + kCrashBrighten), std::min(1.0f, base.g + kCrashBrighten),
                         std::min(1.0f, base.b + kCrashBrighten), 1.0f};
    engine::Ref<engine::MeshRenderer> target = mesh;
    engine::tween::Value<float>(0.0f, 1.0f, collisionDuration * 0.25f, [target, base, bright](float t) {
      if (target) target->SetColor(engine::Color{base.r + (bright.r - base.r) * t, base.g + (bright.g - base.g) * t,
                                                 base.b + (bright.b - base.b) * t, 1.0f});
    }).Loops(kCrashBlinks, engine::Loop::PingPong);
  }
  engine::tween::DelayedCall(collisionDuration, [this] {
    isActive = true;
    isBroken = false;
    if (carCollider) carCollider->SetEnabled(true);
  });
}

}  // namespace DabbitRace
}  // namespace garage
