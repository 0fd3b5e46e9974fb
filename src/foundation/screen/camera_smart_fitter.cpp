/*
 * Measures a picture in world units, picks the camera size that frames it and centres the camera
 * on the picture's position. The camera is looked up once on creation, and each fit then either
 * sets it at once or starts two tweens, for size and position.
 */
#include "foundation/screen/camera_smart_fitter.h"

#include <algorithm>

#include "engine/core/tween.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"

namespace foundation {

void CameraSmartFitter::OnCreated() {
  camera = Get<engine::Camera>();
  camera.IfAlive([this](engine::Camera& c) { calculatedSize = c.settings.orthographicSize; });
}

void CameraSmartFitter::OnSceneStart() {
  if (settings.fitOnStart) FitCamera(settings.renderer.get(), 0.0f);
}

void CameraSmartFitter::FitCamera(engine::SpriteRenderer* renderer, float time) {
  glm::vec2 min, max;
  if (!renderer || !camera || !renderer->LocalBounds(min, max)) return;
  engine::Bounds box = engine::Bounds::Of(renderer->transform().localToWorld(), min, max);
  glm::vec2 size = glm::vec2(box.max - box.min);
  float across = size.x / engine::Screen::width();
  float up = size.y / engine::Screen::height();
  // For a 20 by 10 picture on a square screen of 1000 pixels the ratios are 0.02 and 0.01. The
  // smaller gives size 5, a 10 by 10 view inside the picture; the larger gives size 10, a 20 by 20
  // view around it.
  float ratio = settings.fitMode == CameraFitMode::FitInCamera ? std::min(across, up) : std::max(across, up);
  calculatedSize = ratio * engine::Screen::height() * 0.5f;
  glm::vec3 at = renderer->transform().position();
  AnimateCamera(calculatedSize, {at.x, at.y, camera->transform().position().z}, time);
  // For a glide this is raised when the movement starts, not when it ends.
  if (OnCameraFit.count() > 0) OnCameraFit();
}

void CameraSmartFitter::AnimateCamera(float size, glm::vec3 target, float time) {
  if (!camera) return;
  if (time == 0.0f) {
    camera->settings.orthographicSize = calculatedSize;
    camera->transform().SetPosition(target);
    return;
  }
  // The tweens hold a checked reference, as the camera may be gone before they finish.
  engine::Ref<engine::Camera> cam = camera;
  engine::tween::Value<float>(cam->settings.orthographicSize, size, time, [cam](float s) {
    cam.IfAlive([s](engine::Camera& c) { c.settings.orthographicSize = s; });
  }).Owner(object());
  engine::tween::Value<glm::vec3>(cam->transform().position(), target, time, [cam](glm::vec3 p) {
    cam.IfAlive([p](engine::Camera& c) { c.transform().SetPosition(p); });
  }).Owner(object());
}

}  // namespace foundation
