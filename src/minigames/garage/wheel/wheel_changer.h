#pragma once
// The camera's close look at the flat wheel while its screws come off, and the way back.
#include <glm/vec3.hpp>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace engine {
class Camera;
}

namespace garage {

class GarageDoor;
class Wheels;

class WheelChanger : public engine::Component {
 public:
  struct Settings {
    float zoomingTime = 2.0f;
    float zoomedOrthographicCameraSize = 1.0f;
  };

  WheelChanger() = default;
  explicit WheelChanger(Settings s) : settings(s) {}
  void Construct(GarageDoor& door);

  void PrepareToChange(Wheels& wheels);

  /// The flat tyre has gone and the door is down: time for the close-up of the wheel.
  engine::Event<> MoveToNextScene;
  engine::Event<> OnStepFinished;

 private:
  void OnSceneStart() override;
  void ScaleCameraSize();
  void MoveCameraTo(glm::vec3 to, std::function<void()> callback);
  void HandleMovedOut();

  Settings settings;
  glm::vec3 position{0.0f};
  engine::Ref<Wheels> wheels;
  float cachedCameraSize = 0.0f;
  glm::vec3 previosPosition{0.0f};
  engine::Ref<engine::Camera> mainCamera;
  engine::Ref<GarageDoor> garageDoor;
};

}  // namespace garage
