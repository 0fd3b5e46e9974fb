/*
 * Moves the camera object in two ways that share its position: LateTick chases the target's x at a
 * capped speed, and Zoom runs tweens on local position and size. ZoomTo saves both values before
 * it starts, and UnZoom plays them back once. A zoom meant to keep its own x needs the target
 * cleared first, since LateTick goes on writing x while one is set.
 */
#include "minigames/firestation/runner/runner_camera.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "engine/render/camera.h"
#include "foundation/screen/camera_aspect_ratio_fitter.h"

namespace firestation {

void RunnerCamera::OnSceneStart() { Cam(); }

engine::Camera* RunnerCamera::Cam() {
  if (!currentCamera) {
    if (auto* c = Get<engine::Camera>()) currentCamera = *c;
  }
  return currentCamera.get();
}

void RunnerCamera::SetTarget(engine::Transform* t, float speed) {
  settings.target = t ? &t->object() : nullptr;
  followSpeed = speed;
}

void RunnerCamera::ResetPosition() {
  if (!settings.target) return;
  glm::vec3 at = transform().position();
  at.x = settings.target->transform().position().x - settings.offsetX;
  transform().SetPosition(at);
}

// Local zero is the place of the parent object, so the parent decides where the start lies.
void RunnerCamera::SetStartPos() { transform().SetLocalPosition({0.0f, 0.0f, 0.0f}); }

void RunnerCamera::ZoomTo(float size, glm::vec3 offset) {
  engine::Camera* cam = Cam();
  if (!cam) return;
  cachedOrthographicCamera = cam->settings.orthographicSize;
  cachedLocalPosition = transform().localPosition();
  zoomedIn = true;
  Zoom(cachedLocalPosition + offset, size);
}

void RunnerCamera::Zoom(glm::vec3 position, float scale) {
  engine::Camera* cam = Cam();
  if (!cam) return;
  engine::tween::LocalMoveTo(transform(), position, kZoomSeconds).Owner(object());
  engine::Ref<engine::Camera> held = *cam;
  engine::tween::Value<float>(cam->settings.orthographicSize, scale, kZoomSeconds, [held](float v) {
    if (held) held->settings.orthographicSize = v;
  }).Owner(object());
}

void RunnerCamera::UnZoom() {
  // Without a zoom in effect there is nothing saved to go back to (the size would be 0).
  if (!zoomedIn) return;
  zoomedIn = false;
  Zoom(cachedLocalPosition, cachedOrthographicCamera);
}

void RunnerCamera::SetActiveCameraAspectRatio() {
  if (settings.cameraAspectRatioFitter) settings.cameraAspectRatioFitter->SetEnabled(true);
}

void RunnerCamera::LateTick() {
  if (!settings.target) return;
  glm::vec3 at = transform().position();
  float goal = settings.target->transform().position().x - settings.offsetX;
  float step = followSpeed * engine::Time::delta();
  // At speed 30 and a frame of 1/60 second the step is 0.5: a goal 0.3 away is taken exactly, one
  // 2 away is approached by 0.5, so the camera cannot overshoot and swing back.
  at.x = std::abs(goal - at.x) <= step ? goal : at.x + std::copysign(step, goal - at.x);
  transform().SetPosition(at);
}

}  // namespace firestation
