#pragma once
// The camera of the car game: it keeps its target at one point of the screen, catching up on a
// soft spring so that bumps and jumps do not shake the picture.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace engine {
class Camera;
}

namespace car_race {

class CameraFollow : public engine::Component {
 public:
  static constexpr float kSmoothTime = 0.2f;

  struct Settings {
    engine::Ref<engine::Object> target{};
    /// Where on the screen the target is to appear, 0 to 1 across and up.
    glm::vec2 position{2.0f, 0.5f};
  };

  CameraFollow() = default;
  explicit CameraFollow(Settings settings) : settings(settings) {}

  void SetTarget(engine::Object& target) { settings.target = engine::Ref<engine::Object>(target); }
  engine::Object* target() const { return settings.target.get(); }
  glm::vec2 position() const { return settings.position; }
  /// Puts the camera where the spring would settle, at once.
  void Snap();

 private:
  void OnSceneStart() override;
  void Tick() override;
  glm::vec3 Destination() const;

  Settings settings;
  engine::Ref<engine::Camera> mainCamera;
  glm::vec3 velocity{0.0f};
};

}  // namespace car_race
