/*
 * Follows the target at an offset built from the road's direction. Rotate suspends the following
 * and hangs the camera on the given parent, StartMove undoes both, and PointAtSky suspends it for
 * the final tilt.
 */
#include "minigames/pizzeria/delivery/camera_movement.h"

#include "engine/core/time.h"
#include "engine/core/tween.h"

namespace pizzeria {

void CameraMovement::OnSceneStart() {
  isMove = true;
  // The defaults give (0, 3.2, -6).
  offset = {settings.startDirection.x * settings.distanceToCharacter, settings.height,
            settings.startDirection.z * settings.distanceToCharacter};
}

void CameraMovement::LateTick() {
  if (!isMove || !settings.target) return;
  glm::vec3 goal = settings.target->transform().position() + offset;
  glm::vec3 at = transform().position();
  glm::vec3 way = goal - at;
  float step = settings.speed * engine::Time::delta();
  float length = glm::length(way);
  // The last step lands on the goal instead of passing it. With a step of 1, a gap of 5 closes by
  // 1 and a gap of 0.5 closes at once; a zero gap is never divided by.
  transform().SetPosition(length <= step || length == 0.0f ? goal : at + way / length * step);
}

void CameraMovement::Rotate(engine::Object& parent, glm::vec3 direction) {
  isMove = false;
  object().SetParent(&parent, true);
  CalculateDirection(direction);
}

void CameraMovement::CalculateDirection(glm::vec3 direction) {
  offset = {direction.x * settings.distanceToCharacter, settings.height, direction.z * settings.distanceToCharacter};
}

void CameraMovement::StartMove() {
  object().SetParent(nullptr, true);
  isMove = true;
}

void CameraMovement::PointAtSky(float xRotation, std::function<void()> onComplete) {
  isMove = false;
  engine::Transform& t = transform();
  // From the pitch it has now, read between -180 and 180, so the tilt takes the short way.
  float from = t.localEuler().x;
  // A pitch of 350 becomes -10.
  if (from > 180.0f) from -= 360.0f;
  engine::tween::Value<float>(from, xRotation, kSkySeconds, [&t](float x) {
    glm::vec3 e = t.localEuler();
    t.SetLocalEuler({x, e.y, e.z});
  }).OnComplete([done = std::move(onComplete)] {
    if (done) done();
  });
}

}  // namespace pizzeria
