#pragma once
// Follows a racer from behind and above. The camera's object keeps `distance` behind the target,
// along its heading laid level, and `height` above it, and looks at a point `lookAhead` in front
// of it and `lookHeight` up. Speed never pulls it back: it moves with the target. What eases is the
// heading it sits behind (it swings round after a turn), its height (bumps and jumps), and the
// heading it looks along, each on the game clock in LateTick, after the racer moved in Tick, so the
// same run gives the same shots. It snaps into place on its first tick and when Snap() is called.
#include <glm/glm.hpp>

#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace engine {

class ChaseCamera : public Component {
 public:
  struct Settings {
    Ref<Object> target{};
    float distance = 6.0f;
    float height = 2.5f;
    float lookAhead = 4.0f;
    float lookHeight = 0.8f;
    /// Vertical, in degrees, given to a camera on the same object; 0 leaves the camera's own.
    float fieldOfView = 55.0f;
    /// Seconds to close most (63%) of a gap; 0 follows rigidly.
    float turnLag = 0.3f;
    float heightLag = 0.15f;
    float lookLag = 0.1f;
  };

  ChaseCamera() = default;
  explicit ChaseCamera(Settings s) : config(std::move(s)) {}

  const Settings& settings() const { return config; }
  Settings& settings() { return config; }
  /// Follows another target, snapping behind it.
  void SetTarget(Object& target);
  /// Jumps to where it wants to be, with no easing.
  void Snap();
  /// Where it would sit and look if it had caught up.
  glm::vec3 desiredPosition() const;
  glm::vec3 desiredLookAt() const;
  /// The point it looks at now.
  glm::vec3 lookAt() const;

 private:
  void OnSceneStart() override;
  void LateTick() override;
  /// The target's heading laid level, in degrees round from +z towards +x.
  float TargetYaw() const;
  void Place();

  Settings config;
  float yaw = 0.0f;
  float lookYaw = 0.0f;
  float rise = 0.0f;  // the camera's height above the target's base, eased
  bool placed = false;
};

}  // namespace engine
