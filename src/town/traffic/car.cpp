/*
 * Drives a car along x with a tween and watches the road with a ray on each physics tick.
 * StartMove sets the direction and starts the tween; PhysicsTick can pause that tween when the ray
 * meets something and resumes it when the ray is clear, so one drive survives its stops and its
 * callback still comes at the end. Init has to run first, as it finds the transform and collider
 * both of them work with.
 */
#include "town/traffic/car.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/physics/physics_system.h"

namespace town {

namespace {
// The look ahead starts just past the bumper: beyond the body's half width by a margin.
constexpr float kRayStartShare = 0.6f;
constexpr float kRayStartMargin = 0.1f;
// It looks from low down when driving right and high up when driving left, so the two lanes'
// cars pass each other without either stopping.
constexpr float kRayHeightRight = 0.2f;
constexpr float kRayHeightLeft = 0.8f;
}  // namespace

void Car::Init() {
  currentCollider = Get<engine::BoxCollider2D>();
  currentTransform = &transform();
  _carAnimation = Get<CarAnimation>();
  interaction_ = Get<Interaction>();
  if (auto* body = currentCollider.get()) {
    // Measured from the transform, not from the body's middle, and used for both directions. A
    // body 3.1 wide with offset 1.55 gives 1.55 + 1.86 + 0.1 = 3.51, past its right edge at 3.1.
    additionalRayPos_ = std::abs(body->offset().x) + kRayStartShare * body->size().x + kRayStartMargin;
  }
}

void Car::StartMove(float endPoint, float time, std::function<void(Car&)> callback) {
  if (engine::Rand().Value() < kHonkChance) Click();
  if (!currentTransform) Init();
  float x = currentTransform->position().x;
  // An end point equal to x counts as driving left, and the flip below uses the same test, so
  // picture and direction agree.
  direction_ = x < endPoint ? 1 : -1;
  // A parked car may have driven the other way last time: it faces its new way either way.
  if (_carAnimation) _carAnimation->FlipXAnimation(endPoint <= x);
  // An earlier drive has to go first, or two tweens would both write x.
  engine::tween::CancelAll(object());
  tweenId_ = engine::tween::MoveX(*currentTransform, endPoint, time)
                 .OnComplete([self = engine::Ref<Car>(*this), callback = std::move(callback)] {
                   // The tween may outlive the car, so it holds a Ref and skips the callback once
                   // the car is gone.
                   self.IfAlive([&callback](Car& car) {
                     if (callback) callback(car);
                   });
                 })
                 .id();
  currentState = CarState::Moving;
  if (_carAnimation) _carAnimation->Drive();
}

void Car::Stop() {
  // With no running drive there is nothing to pause, so state and clip stay as they are.
  if (!engine::tween::IsRunning(tweenId_)) return;
  currentState = CarState::Stopped;
  if (_carAnimation) _carAnimation->Stop();
  engine::tween::Pause(tweenId_);
}

void Car::Move() { engine::tween::ResumeAll(object()); }

void Car::CurrentState(CarState state) {
  currentState = state;
  CarStateChanged(state);
}

void Car::CarStateChanged(CarState state) {
  if (!_carAnimation) return;
  if (state == CarState::Stopped) {
    _carAnimation->Stop();
  } else {
    _carAnimation->Drive();
  }
}

void Car::Flip(int towards) {
  if (_carAnimation) _carAnimation->FlipXAnimation(towards < 0);
}

void Car::Click() {
  if (auto* source = settings.audioSource.get()) source->Play();
}

void Car::PhysicsTick() {
  auto* body = currentCollider.get();
  // Direction 0 means the car has not set off yet.
  if (!body || !currentTransform || direction_ == 0) return;
  glm::vec3 at = currentTransform->position();
  engine::Bounds2D box = body->bounds();
  float height = box.empty ? 0.0f : box.max.y - box.min.y;
  float k = direction_ == 1 ? kRayHeightRight : kRayHeightLeft;
  // For a body 1.56 high the ray starts 0.31 above the car's position when driving right and 1.25
  // when driving left.
  glm::vec2 origin{at.x + additionalRayPos_ * static_cast<float>(direction_), at.y + height * k};
  engine::RaycastHit2D hit = engine::Physics2D::Raycast(origin, {static_cast<float>(direction_), 0.0f}, kRayLength,
                                                         static_cast<engine::LayerMask>(settings.layerMask));
  if (hit) {
    if (currentState == CarState::Moving && std::abs(hit.point.x - at.x) + additionalRayPos_ > kStopDistance) Stop();
    return;
  }
  // A friend has claimed the car but the ride has not begun: it waits even though the road is
  // clear.
  bool claimed = interaction_ && interaction_->InteractionStatus() == Interaction::Status::Initiated;
  if (currentState == CarState::Stopped && !claimed) {
    CurrentState(CarState::Moving);
    engine::tween::ResumeAll(object());
  }
}

}  // namespace town
