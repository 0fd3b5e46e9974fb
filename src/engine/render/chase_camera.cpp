/*
 * Moves a camera behind its target, easing two headings and a height. LateTick updates yaw,
 * lookYaw and rise, and Place turns them into a position and a rotation; Snap sets all three to
 * their goals first. The target's position is read directly, so only turning and height lag.
 * Without a target the camera stays where it is.
 */
#include "engine/render/chase_camera.h"

#include <cmath>
#include <numbers>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/time.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;

// The share of a gap closed in `dt` seconds for a lag of `lag` seconds.
float Follow(float dt, float lag) { return lag > 0.0f ? 1.0f - std::exp(-dt / lag) : 1.0f; }

glm::vec3 Heading(float yawDegrees) {
  // Yaw 0 faces +z and yaw 90 gives (1, 0, 0), matching the atan2(x, z) in TargetYaw.
  float a = yawDegrees / kDegrees;
  return {std::sin(a), 0.0f, std::cos(a)};
}

// From one heading towards another the short way round.
float TurnTowards(float from, float to, float share) {
  // The remainder lies within -180 to 180: from 170 to -170 the gap is 20, not -340. With a share
  // of 0.75 the result is 185, wrapped to -175.
  float gap = std::remainder(to - from, 360.0f);
  return std::remainder(from + gap * share, 360.0f);
}

}  // namespace

void ChaseCamera::SetTarget(Object& target) {
  config.target = target;
  Snap();
}

float ChaseCamera::TargetYaw() const {
  Object* t = config.target.get();
  if (!t) return yaw;
  glm::vec3 f = t->transform().forward();
  if (glm::length(glm::vec2(f.x, f.z)) < 1e-4f) return yaw;  // pointing straight up or down: keep the last
  return std::atan2(f.x, f.z) * kDegrees;
}

glm::vec3 ChaseCamera::desiredPosition() const {
  Object* t = config.target.get();
  if (!t) return transform().position();
  // Uses the target's present heading and the full height, not the eased values. A target at the
  // origin facing +z with the default settings gives (0, 2.5, -6).
  return t->transform().position() - Heading(TargetYaw()) * config.distance + kUp * config.height;
}

glm::vec3 ChaseCamera::desiredLookAt() const {
  Object* t = config.target.get();
  if (!t) return lookAt();
  return t->transform().position() + Heading(TargetYaw()) * config.lookAhead + kUp * config.lookHeight;
}

glm::vec3 ChaseCamera::lookAt() const {
  Object* t = config.target.get();
  if (!t) return transform().position() + transform().forward();
  // Follows the eased lookYaw, unlike desiredLookAt, so the two differ during a turn.
  return t->transform().position() + Heading(lookYaw) * config.lookAhead + kUp * config.lookHeight;
}

void ChaseCamera::Snap() {
  // Leaves placed unset, so the first LateTick that has a target snaps instead of easing in from
  // afar.
  if (!config.target) return;
  yaw = lookYaw = TargetYaw();
  rise = config.height;
  placed = true;
  Place();
}

void ChaseCamera::OnSceneStart() { Snap(); }

void ChaseCamera::LateTick() {
  if (!config.target) return;
  if (!placed) return Snap();
  float dt = Time::delta();
  // Read once before yaw changes, since TargetYaw falls back on yaw when the target points
  // straight up or down.
  float heading = TargetYaw();
  yaw = TurnTowards(yaw, heading, Follow(dt, config.turnLag));
  lookYaw = TurnTowards(lookYaw, heading, Follow(dt, config.lookLag));
  // Height eases in the world: the target's rise and fall reach the camera softened.
  float worldRise = transform().position().y - config.target->transform().position().y;
  // Measured from where the camera really is. If the target jumps up 1 from a settled 2.5,
  // worldRise is 1.5; a share of 0.1 makes it 1.6, so the camera climbs only 0.1 this tick.
  rise = worldRise + (config.height - worldRise) * Follow(dt, config.heightLag);
  Place();
}

void ChaseCamera::Place() {
  // Callers must have checked the target, as it is used here without a test.
  glm::vec3 base = config.target->transform().position();
  // The position comes first because the view direction below is measured from it.
  transform().SetPosition(base - Heading(yaw) * config.distance + kUp * rise);
  if (auto* cam = object().Get<Camera>(); cam && config.fieldOfView > 0.0f) cam->settings.fieldOfView = config.fieldOfView;
  glm::vec3 view = lookAt() - transform().position();
  if (glm::length(view) < 1e-5f) return;
  glm::vec3 dir = glm::normalize(view);
  // The up vector must not run along the view, so a nearly vertical view takes +z instead.
  glm::vec3 up = std::abs(glm::dot(dir, kUp)) > 0.999f ? glm::vec3(0, 0, 1) : kUp;
  transform().SetRotation(glm::quatLookAtLH(dir, up));
}

}  // namespace engine
