/*
 * Takes the camera from the whole car to the flat wheel and back. PrepareToChange saves the
 * camera's size and position, zooms in, and only then brings out the screws. The last screw raises
 * OnStepFinished; the tyre rolling away leads through the door to MoveToNextScene.
 */
#include "minigames/garage/wheel/wheel_changer.h"

#include "engine/core/tween.h"
#include "engine/render/camera.h"
#include "minigames/garage/garage_door.h"
#include "minigames/garage/wheel/wheels.h"

namespace garage {

void WheelChanger::Construct(GarageDoor& door) { garageDoor = door; }

void WheelChanger::OnSceneStart() { mainCamera = engine::Camera::main(); }

void WheelChanger::PrepareToChange(Wheels& w) {
  wheels = w;
  position = w.CurrentWheel().wheelModel->transform().position();
  w.MovedOut.Add(*this, [this] { HandleMovedOut(); });
  if (!mainCamera) mainCamera = engine::Camera::main();
  // A scene with no main camera changes the wheel without the close-up.
  engine::Camera* camera = mainCamera.get();
  if (!camera) return;
  // Size and position must be saved before the tweens start, or HandleMovedOut would restore a
  // half-zoomed view.
  cachedCameraSize = camera->settings.orthographicSize;
  previosPosition = camera->transform().position();
  ScaleCameraSize();
  // The camera keeps its own z and moves only across the picture plane.
  MoveCameraTo({position.x, position.y, previosPosition.z}, [this] {
    Wheels* held = wheels.get();
    if (!held) return;
    held->ActiveScrewObjects();
    held->Unscrew.Add(*this, [this] { OnStepFinished(); });
  });
}

// Runs for the same zoomingTime as the move, so both end together. With the defaults, a size of
// 3.8 shrinks to 1.0 in two seconds.
void WheelChanger::ScaleCameraSize() {
  engine::Camera* camera = mainCamera.get();
  if (!camera) return;
  engine::Ref<engine::Camera> cam = *camera;
  engine::tween::To(
      *this, [cam] { return cam ? cam->settings.orthographicSize : 0.0f; },
      [cam](float size) {
        // The camera may go with the scene while it zooms.
        if (auto* c = cam.get()) c->settings.orthographicSize = size;
      },
      settings.zoomedOrthographicCameraSize, settings.zoomingTime).Owner(object());
}

void WheelChanger::MoveCameraTo(glm::vec3 to, std::function<void()> callback) {
  engine::Camera* camera = mainCamera.get();
  if (!camera) return;
  engine::tween::MoveTo(camera->transform(), to, settings.zoomingTime).Owner(object()).OnComplete([callback = std::move(callback)] {
    if (callback) callback();
  });
}

void WheelChanger::HandleMovedOut() {
  garageDoor->Show([this] {
    // No camera to put back when the scene had none (see PrepareToChange).
    if (auto* camera = mainCamera.get()) {
      // Set at once instead of tweened, and before MoveToNextScene, so the next step starts from
      // the ordinary view.
      camera->settings.orthographicSize = cachedCameraSize;
      camera->transform().SetPosition(previosPosition);
    }
    MoveToNextScene();
  });
}

}  // namespace garage
