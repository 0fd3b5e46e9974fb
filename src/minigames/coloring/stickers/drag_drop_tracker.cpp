/*
 * Turns a press on a sticker into a drag: the press keeps the offset from finger to pivot, and
 * later ticks move the pivot by it, so the sticker does not jump to the finger. Every event passes
 * the tracker itself. Placing goes through PlaceAtWorld, both in the tick and after a change of
 * parent.
 */
#include "minigames/coloring/stickers/drag_drop_tracker.h"

#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"

namespace coloring::Coloring {

void DragDropTracker::OnPointerDown(engine::PointerEventData& e) {
  dragInProgress_ = true;
  DragStartLocation = GetWorldPosition(e.position);
  touchToPivotOffset_ = DragStartLocation - transform().position();
  touchToPivotOffset_.z = 0.0f;
  OnStartDragHandler(*this);
}

void DragDropTracker::OnPointerClick(engine::PointerEventData&) { OnClickHandler(*this); }

void DragDropTracker::Tick() {
  // Release is polled, not tied to this element, and the flag falls first, so stop listeners see
  // dragging() as false.
  if (engine::Input::MouseButtonUp() && dragInProgress_) {
    dragInProgress_ = false;
    OnStopDragHandler(*this);
  }
  if (!dragInProgress_) return;
  if (!DisableLocationUpdate) {
    PreviousLocation = transform().position();
    glm::vec3 to = GetWorldPosition(engine::Input::PointerPosition()) - touchToPivotOffset_;
    PlaceAtWorld(object(), {to.x, to.y, transform().position().z});
  }
  // Raised on every tick of a drag, even when the finger rests or DisableLocationUpdate holds the
  // sticker.
  OnMoveHandler(*this);
}

glm::vec3 DragDropTracker::TotalDistance() const { return GetWorldPosition(engine::Input::PointerPosition()) - DragStartLocation; }

void DragDropTracker::ParetChanged() {
  if (!dragInProgress_ || DisableLocationUpdate) return;
  glm::vec3 to = GetWorldPosition(engine::Input::PointerPosition()) - touchToPivotOffset_;
  PlaceAtWorld(object(), {to.x, to.y, transform().position().z});
  // Taken after placing, unlike in Tick, so the change of parent does not count as movement.
  PreviousLocation = transform().position();
}

}  // namespace coloring::Coloring

namespace coloring {

void PlaceAtWorld(engine::Object& element, glm::vec3 world) {
  auto* rect = element.Get<engine::RectTransform>();
  engine::Object* parent = element.parent();
  auto* parentRect = parent ? parent->Get<engine::RectTransform>() : nullptr;
  if (!rect || !parentRect) {
    element.transform().SetPosition(world);
    return;
  }
  glm::vec3 local = parent->transform().InverseTransformPoint(world);
  engine::Rect area = parentRect->rect();
  // With area.min -50, size 100 and anchorMin 0.5, the anchor is 0, so local 20 stays 20; with
  // anchorMin 0 it becomes 70.
  glm::vec2 anchor = area.min + area.size * rect->anchorMin();
  rect->SetAnchoredPosition(glm::vec2(local) - anchor);
  element.transform().SetPosition(world);
}

}  // namespace coloring
