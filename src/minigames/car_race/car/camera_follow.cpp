/*
 * Shifts the camera by the gap between where the target stands and where it should appear on
 * screen. Destination works out that goal, Tick eases towards it and Snap jumps straight there.
 */
#include "minigames/car_race/car/camera_follow.h"

#include "engine/core/position_constraint.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"

namespace car_race {

void CameraFollow::OnSceneStart() {
  if (auto* camera = Get<engine::Camera>()) mainCamera = engine::Ref(*camera);
}

glm::vec3 CameraFollow::Destination() const {
  engine::Camera* camera = mainCamera.get();
  engine::Object* followed = settings.target.get();
  if (!camera || !followed) return transform().position();
  glm::vec3 at = followed->transform().position();
  glm::vec3 v = camera->WorldToViewportPoint(at);
  // Taken at the target's own depth, so that at - w is how far the camera must shift; its z is
  // kept.
  glm::vec3 w = camera->ViewportToWorldPoint({settings.position.x, settings.position.y, v.z});
  glm::vec3 destination = transform().position() + (at - w);
  destination.z = transform().position().z;
  return destination;
}

void CameraFollow::Tick() {
  if (!settings.target || !mainCamera) return;
  transform().SetPosition(engine::SmoothDamp(transform().position(), Destination(), velocity, kSmoothTime, engine::Time::delta()));
}

void CameraFollow::Snap() {
  if (!mainCamera) {
    if (auto* camera = Get<engine::Camera>()) mainCamera = engine::Ref(*camera);
  }
  transform().SetPosition(Destination());
  // Left-over spring speed would carry the camera off the spot on the next Tick.
  velocity = glm::vec3(0.0f);
}

}  // namespace car_race
