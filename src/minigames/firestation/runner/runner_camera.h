#pragma once
// The fire station's one moving camera: it follows a vehicle along the road at a capped speed,
// jumps to it, goes back to its start and zooms in on a spot and out again.
#include <glm/glm.hpp>

#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace engine {
class Camera;
}
namespace foundation {
class CameraAspectRatioFitter;
}

namespace firestation {

class RunnerCamera : public engine::Component {
 public:
  struct Settings {
    engine::Ref<foundation::CameraAspectRatioFitter> cameraAspectRatioFitter{};
    /// What it follows; an object, so the camera notices when it is gone.
    engine::Ref<engine::Object> target{};
    /// How far the camera stays left of what it follows; negative leaves the road ahead in view.
    float offsetX = -5.0f;
  };
  static constexpr float kZoomSeconds = 2.0f;
  static constexpr float kDefaultSpeed = 30.0f;

  RunnerCamera() = default;
  explicit RunnerCamera(Settings s) : settings(std::move(s)) {}

  void SetTarget(engine::Transform* target, float speed);
  void ResetPosition();
  void SetStartPos();
  void ChangeOffsetX(int offset) { settings.offsetX *= static_cast<float>(offset); }
  void ZoomTo(float size, glm::vec3 offset);
  void Zoom(glm::vec3 position, float scale);
  /// Back to where the last ZoomTo started; nothing when no zoom is in effect.
  void UnZoom();
  void SetActiveCameraAspectRatio();

  engine::Transform* target() const { return settings.target ? &settings.target->transform() : nullptr; }
  float offsetX() const { return settings.offsetX; }
  float speed() const { return followSpeed; }
  bool zoomed() const { return zoomedIn; }
  engine::Camera* camera() const { return currentCamera.get(); }

 private:
  void OnSceneStart() override;
  void LateTick() override;
  engine::Camera* Cam();

  Settings settings;
  engine::Ref<engine::Camera> currentCamera{};
  float followSpeed = kDefaultSpeed;
  float cachedOrthographicCamera = 0.0f;
  glm::vec3 cachedLocalPosition{0.0f};
  bool zoomedIn = false;
};

}  // namespace firestation
