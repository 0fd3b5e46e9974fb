/*
 * Holds two independent behaviours: a car that moves itself every tick, and a tap response that
 * plays as a tween. Both write fixed local values instead of adding to the current ones, so the
 * car's body must rest at its parent's origin and a tapped object at scale 1.
 */
#include "app/showcase/street_life.h"

#include <cmath>

#include "engine/audio/audio_system.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"

namespace app {

void DrivingCar::Tick() {
  float dt = engine::Time::delta();
  glm::vec3 p = transform().localPosition();
  float x = p.x + settings.speed * dt;
  if (settings.speed > 0 && x > settings.maxX) x = settings.minX;
  if (settings.speed < 0 && x < settings.minX) x = settings.maxX;
  // The wheels are the car's children, so they need turning but no moving.
  transform().SetLocalPosition({x, p.y, p.z});
  // Wheels turn clockwise when driving right: the distance over the radius, in degrees.
  wheelAngle -= glm::degrees(settings.speed * dt / settings.wheelRadius);
  // Keeps the angle small, so a long drive does not wear away its precision.
  wheelAngle = std::fmod(wheelAngle, 360.0f);
  for (auto& w : {settings.backWheel, settings.frontWheel}) {
    if (w) w->transform().SetLocalAngle(wheelAngle);
  }
  // A gentle bounce of the body over the road.
  bob += dt;
  if (auto* body = object().Find("body")) {
    body->transform().SetLocalPosition({0, 0.015f * std::sin(bob * 9.0f), 0});
  }
}

void TapSquash::OnPointerClick(engine::PointerEventData&) {
  ++count;
  engine::tween::Cancel(squash);
  // A tap in the middle of a squash starts again from the resting shape.
  transform().SetLocalScale({1.0f, 1.0f, 1.0f});
  squash = engine::tween::Sequence()
               .Append(engine::tween::ScaleTo(transform(), glm::vec3(1.12f, 0.86f, 1.0f), 0.08f).Ease(engine::Ease::OutQuad))
               .Append(engine::tween::ScaleTo(transform(), glm::vec3(0.95f, 1.07f, 1.0f), 0.12f).Ease(engine::Ease::InOutSine))
               .Append(engine::tween::ScaleTo(transform(), glm::vec3(1.0f, 1.0f, 1.0f), 0.18f).Ease(engine::Ease::OutBack))
               .id();
  if (auto* audio = engine::AudioSystem::Find()) audio->PlayClipAtPoint(audio->Clip(sound), transform().position(), 1.0f);
}

}  // namespace app
