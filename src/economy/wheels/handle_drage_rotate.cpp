#include "economy/wheels/handle_drage_rotate.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "economy/wheels/fourtune_wheel_controller.h"
#include "engine/core/log.h"
#include "engine/input/input.h"

namespace economy {

void HandleDrageRotate::ResetState() {
  dragging = false;
  reachedGoal = false;
}

void HandleDrageRotate::SetState() { reachedGoal = true; }

void HandleDrageRotate::SetController(FourtuneWheelController& controller) { settings.controller = controller; }

void HandleDrageRotate::OnSceneStart() {
  OnRotationGoalReached.Add(*this, [] { engine::log::Info("Rotation Goal Reached"); });
}

// The pointer is in screen pixels and the lever in world units, compared as they are: across the
// screen this turns a long pull into a few degrees, which rotationMultiplaier scales back up.
float HandleDrageRotate::PointerAngle() const {
  glm::vec2 pointer = engine::Input::PointerPosition();
  glm::vec3 at = transform().position();
  return glm::degrees(std::atan2(pointer.y - at.y, pointer.x - at.x));
}

void HandleDrageRotate::MousePressed() {
  dragging = true;
  initialAngle = PointerAngle();
}

void HandleDrageRotate::MouseDragged() {
  if (!dragging || reachedGoal) return;
  FourtuneWheelController* controller = settings.controller.get();
  if (controller && controller->Running()) return;
  float angle = (PointerAngle() - initialAngle) * settings.rotationMultiplaier;
  angle = std::min(std::max(angle, settings.rotationLimit), 0.0f);
  if (angle <= settings.rotationLimit && controller && controller->CanSpin()) reachedGoal = true;
  transform().SetLocalAngle(angle);
  if (reachedGoal) OnRotationGoalReached();
}

void HandleDrageRotate::MouseReleased() { dragging = false; }

void HandleDrageRotate::LateTick() {
  if (!dragging && !reachedGoal) transform().SetLocalRotation(settings.initialRotationQuaternion);
}

}  // namespace economy
