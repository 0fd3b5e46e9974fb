#pragma once
// The lever beside the fortune wheel: pulled down to its limit it starts a spin, then it stays down
// until the wheel is let go, and springs back when nobody holds it.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/input/pointer_events.h"

namespace economy {

class FourtuneWheelController;

class HandleDrageRotate : public engine::Component, public engine::PressListener {
 public:
  struct Settings {
    /// Degrees; a negative limit makes a lever pulled down to it.
    float rotationLimit = 90.0f;
    float rotationMultiplaier = 1.0f;
    /// The lever's rest orientation, where it springs back to when let go.
    glm::quat initialRotationQuaternion{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Ref<FourtuneWheelController> controller{};
  };

  HandleDrageRotate() = default;
  explicit HandleDrageRotate(Settings s) : settings(std::move(s)) {}

  void ResetState();
  void SetState();
  bool isDragging() const { return dragging; }
  bool reachedRotationGoal() const { return reachedGoal; }
  void SetController(FourtuneWheelController& controller);

  engine::Event<> OnRotationGoalReached;

 private:
  void OnSceneStart() override;
  void MousePressed() override;
  void MouseDragged() override;
  void MouseReleased() override;
  void LateTick() override;
  float PointerAngle() const;

  Settings settings;
  float initialAngle = 0.0f;
  bool dragging = false;
  bool reachedGoal = false;
};

}  // namespace economy
