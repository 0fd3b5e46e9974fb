/*
 * Places an object at the weighted mean of its sources plus an offset, and supplies a damped
 * spring step. Switching the constraint on applies it at once, and LateTick repeats that while it
 * stays on. The float spring runs the vector one along x, so both share one formula.
 */
#include "engine/core/position_constraint.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace engine {

void PositionConstraint::SetConstraintActive(bool active) {
  settings.constraintActive = active;
  if (active) Apply();
}

void PositionConstraint::LateTick() {
  if (settings.constraintActive) Apply();
}

void PositionConstraint::Apply() {
  glm::vec3 sum{0.0f};
  float weights = 0.0f;
  for (const Source& s : settings.sources) {
    Object* o = s.source.get();
    // A skipped source adds to neither sum, so the rest still give a true mean: x = 0 at weight 1
    // and x = 4 at weight 3 make 12 / 4 = 3.
    if (!o || s.weight <= 0.0f) continue;
    sum += o->transform().position() * s.weight;
    weights += s.weight;
  }
  if (weights <= 0.0f) return;
  transform().SetPosition(sum / weights + settings.offset);
}

glm::vec3 SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime, float deltaTime, float maxSpeed) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  // With smoothTime 0.5 and deltaTime 0.1, omega is 4, x is 0.4 and decay about 0.67.
  const float x = omega * deltaTime;
  // A close fit of exp(-x) that stays stable for any step.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  glm::vec3 change = current - target;
  // A negative maxSpeed sets no limit; otherwise the spring aims at a nearer goal, at most
  // maxSpeed * smoothTime away.
  if (maxSpeed >= 0.0f) {
    const float most = maxSpeed * smoothTime;
    const float length = glm::length(change);
    if (length > most && length > 0.0f) change *= most / length;
  }
  const glm::vec3 goal = current - change;
  const glm::vec3 temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  glm::vec3 out = goal + (change + temp) * decay;
  // Never past the target.
  if (glm::dot(target - current, out - target) > 0.0f) {
    out = target;
    velocity = glm::vec3(0.0f);
  }
  return out;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
  glm::vec3 v{velocity, 0.0f, 0.0f};
  float out = SmoothDamp(glm::vec3(current, 0.0f, 0.0f), glm::vec3(target, 0.0f, 0.0f), v, smoothTime, deltaTime, maxSpeed).x;
  velocity = v.x;
  return out;
}

}  // namespace engine
