/*
 * Passes the drag tracker's move and stop events on as food events that carry the piece itself,
 * once a short delay after creation has passed.
 */
#include "characters/feeding/food_object.h"

#include "characters/drag/drag_drop_tracker.h"
#include "engine/core/tween.h"

namespace characters {

void FoodObject::OnCreated() {
  if (!dragDropTracker) dragDropTracker = Get<DragDropTracker>();
  engine::tween::DelayedCall(kListenDelay, [self = engine::Ref<FoodObject>(this)] { self.IfAlive([](FoodObject& f) { f.SetDragDropListeners(); }); });
}

void FoodObject::SetDragDropListeners() {
  DragDropTracker* tracker = dragDropTracker.get();
  if (!tracker) return;
  tracker->OnMoveHandler.Add(*this, &FoodObject::ObjectMoved);
  tracker->OnStopDragHandler.Add(*this, &FoodObject::ObjectDropped);
}

void FoodObject::ObjectMoved(DragDropTracker&) {
  glm::vec3 p = transform().position();
  // Flattened to z 0 before listeners read the position.
  transform().SetPosition({p.x, p.y, 0.0f});
  OnFoodMove(*this);
}

void FoodObject::ObjectDropped(DragDropTracker&) { OnFoodDrop(*this); }

void FoodObject::ResturnToDish() {
  // Without a tracker there is no start point, and the piece stays where it was let go.
  if (DragDropTracker* tracker = dragDropTracker.get()) transform().SetPosition(tracker->DragStartLocation);
}

}  // namespace characters
