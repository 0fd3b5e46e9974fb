/*
 * Flies a plane back and forth between a start and an end point, turning it and its trails at each
 * end. The first flight begins from the activation delay or from Tick, whichever comes first, and
 * each round trip then starts the next.
 */
#include "town/props/airplane.h"

#include <glm/geometric.hpp>

#include "engine/core/time.h"
#include "engine/render/particle_emitter.h"

namespace town {

void Airplane::OnSceneStart() {
  // A negative speed asks for a random one, picked once.
  if (settings.speed < 0.0f) settings.speed = engine::Rand().Range(kRandomSpeedMin, kRandomSpeedMax);
  currentSprite = Get<engine::SpriteRenderer>();
}

void Airplane::OnActivated() {
  if (inited) return;
  tween = engine::tween::DelayedCall(kFirstFlightDelay, [this] { FlyTween(); }).id();
}

void Airplane::Tick() {
  if (currentSprite && !inited && ShowsActivePicture()) FlyTween();
}

void Airplane::OnDestroyed() {
  if (tween) engine::tween::Cancel(tween);
}

bool Airplane::ShowsActivePicture() const {
  engine::SpriteRenderer* sprite = Get<engine::SpriteRenderer>();
  // A plane without a renderer counts as showing the right picture.
  return !sprite || sprite->spriteName() == settings.activeSpriteId;
}

void Airplane::FlyTween() {
  if (inRouteFlag || !ShowsActivePicture() || !settings.startPoint || !settings.endPoint) return;
  inited = inRouteFlag = true;
  if (settings.particles) settings.particles->SetActive(true);
  glm::vec3 end = settings.endPoint->transform().position();
  // Time is distance over speed, with depth ignored: 12 units at speed 3 take 4.
  float out = glm::length(glm::vec2(end - transform().position())) / settings.speed;
  tween = engine::tween::MoveTo(transform(), end, out)
              .OnComplete([this] {
                glm::vec3 start = settings.startPoint->transform().position();
                float back = glm::length(glm::vec2(start - transform().position())) / settings.speed;
                Turn();
                engine::tween::MoveTo(transform(), start, back).OnComplete([this] {
                  Turn();
                  // Must be cleared before the call below, which returns at once while it is set.
                  inRouteFlag = false;
                  FlyTween();
                });
              })
              .id();
}

void Airplane::Turn() {
  glm::vec3 s = transform().localScale();
  // With dir at -1 the x scale changes sign, so two turns bring it back.
  transform().SetLocalScale({s.x * static_cast<float>(settings.dir), s.y, 0.0f});
  FlipParticles(settings.dir);
}

void Airplane::FlipParticles(int dir) {
  if (!settings.particles) return;
  // Our trails have no emission shape to mirror: their cone and drift turn round instead.
  for (engine::ParticleEmitter* e : settings.particles->GetAllInChildren<engine::ParticleEmitter>(true)) {
    if (dir < 0) {
      // Mirrors the angle left to right: 30 becomes 150, and the next turn gives 30 again.
      e->settings.direction = 180.0f - e->settings.direction;
      e->settings.gravity.x = -e->settings.gravity.x;
    }
  }
}

}  // namespace town
