/*
 * Remembers the main camera's position and view at the scene's start, then on each tick adapts to
 * the current aspect, either holding the width or shifting sideways.
 */
#include "foundation/screen/camera_zoom_controller.h"

#include "engine/render/camera.h"

namespace foundation {

void cameraZoomController::OnSceneStart() {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  started = true;
  cameraPos = camera->transform().position();
  defaultAspectRatio = camera->aspect();
  defaultHeight = camera->settings.orthographicSize;
  defaultWidth = defaultAspectRatio * defaultHeight;
}

void cameraZoomController::Tick() {
  engine::Camera* camera = engine::Camera::main();
  if (!camera || !started) return;
  float aspect = camera->aspect();
  glm::vec3 shift{0.0f, 0.0f, -kStepBack};
  if (settings.maintainWidth) {
    // With a starting size of 5 and aspect 2 the width is 10; at aspect 1 the size becomes 10.
    float size = defaultWidth / aspect;
    camera->settings.orthographicSize = size;
    shift.y = (defaultHeight - size) * static_cast<float>(settings.adaptPosition);
  } else {
    float size = camera->settings.orthographicSize;
    shift.x = (defaultAspectRatio * size - aspect * size) * static_cast<float>(settings.adaptPosition);
  }
  // Counted from the starting position, so the shift does not add up over ticks.
  camera->transform().SetPosition(cameraPos + shift);
}

}  // namespace foundation
