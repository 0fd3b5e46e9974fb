#pragma once
// The ride's camera: it hangs behind and above the rider and catches up with it at its own speed.
// At a corner it rides on the rider's back while the rider turns, so it swings round with it; at
// the end it tilts up to the sky.
#include <functional>

#include <glm/glm.hpp>

#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace pizzeria {

class CameraMovement : public engine::Component {
 public:
  struct Settings {
    engine::Ref<engine::Object> target{};
    glm::vec3 startDirection{0.0f, 0.0f, 1.0f};
    float speed = 20.0f;
    /// Along the road from the rider: negative puts the camera behind it.
    float distanceToCharacter = -6.0f;
    float height = 3.2f;
  };

  static constexpr float kSkySeconds = 2.0f;

  CameraMovement() = default;
  explicit CameraMovement(Settings s) : settings(std::move(s)) {}

  void Rotate(engine::Object& parent, glm::vec3 direction);
  void StartMove();
  void PointAtSky(float xRotation, std::function<void()> onComplete);
  void StopMove() { isMove = false; }
  void CalculateDirection(glm::vec3 direction);

  bool moving() const { return isMove; }
  glm::vec3 offsetNow() const { return offset; }
  engine::Object* target() const { return settings.target.get(); }
  void SetTarget(engine::Object& target) { settings.target = target; }

 private:
  void OnSceneStart() override;
  void LateTick() override;

  Settings settings;
  bool isMove = false;
  glm::vec3 offset{0.0f};
};

}  // namespace pizzeria
