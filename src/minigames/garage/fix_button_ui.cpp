/*
 * Turns the press, drag and release on one item into events, and passes drags on to the enclosing
 * scroll list until the item is pulled far enough sideways.
 */
#include "minigames/garage/fix_button_ui.h"

#include <cmath>

#include "engine/ui/scroll_view.h"

namespace garage {

void FixButtonUI::OnCreated() {
  if (engine::Object* parent = object().parent()) scrollRect = parent->GetInParent<engine::ScrollView>();
}

void FixButtonUI::PointerPressed(engine::PointerEventData& e) {
  cachedFirtsClickPoint = e.position;
  OnClick();
}

void FixButtonUI::PointerReleased(engine::PointerEventData&) { OnRelease(); }

// A button outside a scrolling list has no list to hand its drags on to.
void FixButtonUI::DragMoved(engine::PointerEventData& e) {
  // Distance is measured from the press, in either direction, and vertical travel does not count.
  // Pressed at x 400 with the default of 50, a drag at 450 still scrolls the list and one at 451
  // raises the event instead.
  if (std::abs(e.position.x - cachedFirtsClickPoint.x) > forceDelta) {
    OnItemOutOfBounds();
    return;
  }
  if (auto* scroll = scrollRect.get()) static_cast<engine::DragHandler&>(*scroll).OnDrag(e);
}

void FixButtonUI::DragBegan(engine::PointerEventData& e) {
  if (auto* scroll = scrollRect.get()) static_cast<engine::BeginDragHandler&>(*scroll).OnBeginDrag(e);
}

void FixButtonUI::DragEnded(engine::PointerEventData& e) {
  if (auto* scroll = scrollRect.get()) static_cast<engine::EndDragHandler&>(*scroll).OnEndDrag(e);
}

}  // namespace garage
