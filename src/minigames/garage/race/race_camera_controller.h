#pragma once
// The race's camera: it rides behind and above the child's car, easing after its place and its
// turns. At the end it tilts up to the sky while it keeps following.
#include <functional>

#include <glm/glm.hpp>

#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace garage {

class RaceCameraController : public engine::Component {
 public:
  struct Settings {
    engine::Ref<engine::Object> target{};
    float positionLerp = 6.0f;
    float rotationLerp = 5.0f;
    float distance = 7.0f;
    /// Multiplies `distance` for the rise; negative puts the camera above the car.
    float height = -0.45f;
    /// Degrees added to the car's heading, to look down on the road.
    glm::vec3 rotationOffset{14.0f, 0.0f, 0.0f};
    bool followRotation = true;
  };

  RaceCameraController() = default;
  explicit RaceCameraController(Settings s) : settings(std::move(s)) {}

  void PointAtSky(float xRot, float time, std::function<void()> onComplete);
  /// Where the camera heads for this frame, from the target's pose.
  glm::vec3 DesiredPosition() const;
  /// Jumps to where it heads, with no easing (the race's first frame).
  void Snap();

  bool followingRotation() const { return settings.followRotation; }
  const Settings& config() const { return settings; }

 private:
  void LateTick() override;

  Settings settings;
};

}  // namespace garage
