/*
 * Turns a press on a character into a reward pickup, a click or a drag. The press stores the grab
 * offset and arms a delayed start; Tick then starts the drag, moves the object with the finger and
 * raises the move event until the button is released. Scene start must run first, since it fetches
 * the controller, canvas and camera that later calls use.
 */
#include "characters/drag/drag_drop_tracker.h"

#include <cmath>

#include "characters/street/street_character_controller.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/physics_system.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace characters {
namespace {

// A hair under a tick, so that twelve ticks of 1/60 s count as the full 0.2 s.
constexpr double kTimeSlack = 1e-6;

}  // namespace

void DragDropTracker::OnSceneStart() {
  canvas_ = static_cast<engine::Component*>(object().GetInParent<engine::Canvas>());
  streetCharacterController_ = static_cast<engine::Component*>(Get<StreetCharacterController>());
  dragInProgress_ = false;
  DragStartLocation = glm::vec3(kFar);
  DisableLocationUpdate = false;
  CameraReference = engine::Camera::main();
}

void DragDropTracker::PointerPressed(engine::PointerEventData& e) {
  pressTookReward_ = false;
  pressedObject_ = e.pressHit.object;
  auto* controller = static_cast<StreetCharacterController*>(streetCharacterController_.get());
  if (controller && controller->RewardBubbleShown()) {
    // Returning here leaves no drag start armed, and the flag makes PointerClicked swallow the
    // click of this same press.
    pressTookReward_ = true;
    controller->GiveBubbleReward();
    return;
  }
  pointerDownTime = engine::Time::time();
  glm::vec3 pivot = transform().position();
  if (engine::Camera* camera = engine::Camera::main()) pivot = camera->WorldToScreenPoint(pivot);
  // Kept in screen space so the object does not jump to the finger. Grabbed at (300, 200) with its
  // pivot at (280, 150), the offset is (20, 50); a finger at (400, 200) then puts the pivot at
  // (380, 150). The z part is minus the pivot's depth, so subtracting the offset later restores
  // that depth.
  touchToPivotOffset_ = glm::vec3(e.position, 0.0f) - pivot;
  delayedStartDragTime_ = pointerDownTime + kDragStartDelay;
  delayedStartDragTweenId_ = ++lastStartDragId_;
  engine::log::Debug("Character pointer down");
}

void DragDropTracker::StartDrag() {
  delayedStartDragTime_ = -1.0;
  delayedStartDragTweenId_ = 0;
  // Listeners run before the flag is set, so a reparenting inside them does not snap the object to
  // the finger, and the start location includes whatever move they made.
  OnStartDragHandler(*this);
  dragInProgress_ = true;
  engine::log::Debug("Character start dragging after delay of 0.2 seconds");
  DragStartLocation = transform().position();
}

void DragDropTracker::Tick() {
  // Release is handled before the pending start, so letting go in the tick when the delay runs out
  // starts no drag.
  if (engine::Input::MouseButtonUp()) {
    delayedStartDragTime_ = -1.0;
    delayedStartDragTweenId_ = 0;
    if (dragInProgress_) {
      dragInProgress_ = false;
      OnStopDragHandler(*this);
      engine::log::Debug("Object Dropped.........");
    }
  }
  if (delayedStartDragTweenId_ != 0 && engine::Time::time() + kTimeSlack >= delayedStartDragTime_) StartDrag();
  if (!dragInProgress_) return;
  if (!DisableLocationUpdate) FollowFinger();
  OnMoveHandler(*this);
}

void DragDropTracker::FollowFinger() {
  // Saved before the move, so the difference from the new position is this tick's step.
  PreviousLocation = transform().position();
  transform().SetPosition(GetWorldPosition(glm::vec3(PointerScreenPosition(), 0.0f) - touchToPivotOffset_));
}

bool DragDropTracker::PressWasOn(const engine::Object& part) const {
  const engine::Object* pressed = pressedObject_.get();
  return pressed && (pressed == &part || pressed->IsChildOf(part));
}

void DragDropTracker::OnParentChanged() { ParetChanged(); }

void DragDropTracker::ParetChanged() {
  if (!dragInProgress_ || DisableLocationUpdate) return;
  transform().SetPosition(GetWorldPosition(glm::vec3(PointerScreenPosition(), 0.0f) - touchToPivotOffset_));
  // Saved after the move here, so a change of parent does not count as a step.
  PreviousLocation = transform().position();
}

glm::vec2 DragDropTracker::PointerScreenPosition() const { return engine::Input::PointerPosition(); }

glm::vec3 DragDropTracker::TotalDistance() const {
  return GetWorldPosition(glm::vec3(PointerScreenPosition(), 0.0f)) - DragStartLocation;
}

glm::vec3 DragDropTracker::GetWorldPosition(glm::vec3 screenPosition) const {
  engine::Camera* main = engine::Camera::main();
  if (main) {
    engine::Ray ray = main->ScreenPointToRay(glm::vec2(screenPosition));
    // An orthographic camera's ray starts far behind it; the reach counts from the camera.
    if (main->orthographic()) ray.origin = main->ScreenToWorldPoint({glm::vec2(screenPosition), 0.0f});
    // Only the background layer is tested, so the dragged character's own collider cannot stop the
    // ray. A hit wins over the camera conversion below.
    if (auto hit = engine::Physics3D::Raycast(ray.origin, ray.direction, kBackgroundRayLength,
                                              engine::LayerBit(kBackgroundLayer))) {
      return hit.point;
    }
  }
  engine::Camera* converter = CameraReference.get();
  if (auto* canvas = static_cast<engine::Canvas*>(canvas_.get()); canvas && canvas->mode() == engine::Canvas::Mode::World) {
    if (engine::Camera* own = canvas->eventCamera()) converter = own;
  }
  if (!converter) converter = main;
  // With no camera at all the object keeps its place.
  if (!converter) return transform().position();
  return converter->ScreenToWorldPoint(screenPosition);
}

void DragDropTracker::PointerClicked(engine::PointerEventData&) {
  double ms = std::round((engine::Time::time() - pointerDownTime) * 1000.0);
  engine::log::Debug("Character clicked{}, time between pointer down and click = {} ms",
                     dragInProgress_ ? " but drag in progress" : "", ms);
  if (pressTookReward_) return;
  if (!dragInProgress_) OnClickHandler(*this);
}

}  // namespace characters
