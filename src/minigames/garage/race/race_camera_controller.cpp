/*
 * Eases the camera towards a place behind the target and towards the target's heading plus a fixed
 * offset. Snap jumps straight to that pose, while LateTick closes part of the gap on each call.
 * PointAtSky takes the pitch away from LateTick through followRotation and tweens it, while
 * position, yaw and roll go on following.
 */
#include "minigames/garage/race/race_camera_controller.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/time.h"
#include "engine/core/tween.h"

namespace garage {

namespace {
glm::vec3 Wrapped(glm::vec3 euler) {
  // fmod keeps the sign of its input, so a full turn is added before the second one: -30 becomes
  // 330 and 370 becomes 10.
  for (int i = 0; i < 3; ++i) euler[i] = std::fmod(std::fmod(euler[i], 360.0f) + 360.0f, 360.0f);
  return euler;
}

glm::quat FromEuler(glm::vec3 degrees) {
  // The engine's order: z, then x, then y.
  glm::vec3 r = glm::radians(degrees);
  return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
         glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}
}  // namespace

glm::vec3 RaceCameraController::DesiredPosition() const {
  const engine::Transform& t = settings.target->transform();
  glm::vec3 f = t.forward();
  // With distance 7 and height -0.45, a car facing along z puts the camera 7 units behind and 3.15
  // above. The target must be set; Snap and LateTick check that first.
  return t.position() - settings.distance * glm::vec3(f.x, settings.height, f.z);
}

void RaceCameraController::Snap() {
  if (!settings.target) return;
  transform().SetPosition(DesiredPosition());
  transform().SetRotation(FromEuler(Wrapped(settings.target->transform().euler()) + settings.rotationOffset));
}

void RaceCameraController::LateTick() {
  if (!settings.target) return;
  const float dt = engine::Time::delta();
  glm::quat desired = FromEuler(Wrapped(settings.target->transform().euler()) + settings.rotationOffset);
  transform().SetPosition(glm::mix(transform().position(), DesiredPosition(), std::clamp(settings.positionLerp * dt, 0.0f, 1.0f)));
  // Read before the rotation is written, so that the pitch can be put back below.
  float pitch = transform().euler().x;
  glm::quat from = transform().rotation();
  // glm::mix does not pick the shorter way for quaternions by itself.
  if (glm::dot(from, desired) < 0.0f) desired = -desired;
  transform().SetRotation(glm::normalize(glm::mix(from, desired, std::clamp(settings.rotationLerp * dt, 0.0f, 1.0f))));
  if (!settings.followRotation) {
    glm::vec3 e = transform().euler();
    transform().SetEuler({pitch, e.y, e.z});
  }
}

void RaceCameraController::PointAtSky(float xRot, float time, std::function<void()> onComplete) {
  // Must be off while the tween runs, or LateTick would ease the pitch back to the car's.
  settings.followRotation = false;
  engine::Transform& t = transform();
  engine::tween::To(
      *this, [&t] { return t.euler().x; },
      [&t](float x) {
        // Yaw and roll are read anew at each step because LateTick is still changing them.
        glm::vec3 e = t.euler();
        t.SetEuler({x, e.y, e.z});
      },
      xRot, time)
      .OnComplete([done = std::move(onComplete)] {
        if (done) done();
      });
}

}  // namespace garage
