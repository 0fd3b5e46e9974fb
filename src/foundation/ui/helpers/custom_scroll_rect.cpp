/*
 * Forwards drags to the base scroll view while unlocked, and mirrors the lock onto a canvas group
 * on the same object if there is one.
 */
#include "foundation/ui/helpers/custom_scroll_rect.h"

namespace foundation {

void CustomScrollRect::OnCreated() {
  if (auto* group = Get<engine::CanvasGroup>()) canvasGroup = *group;
}

void CustomScrollRect::SetInteractable(bool state) {
  interactable = state;
  // The flag is set even without a canvas group, so new drags are refused either way.
  if (engine::CanvasGroup* group = canvasGroup.get()) group->SetInteractable(state);
}

void CustomScrollRect::OnBeginDrag(engine::PointerEventData& e) {
  if (!interactable) return;
  passingDrag = true;
  ScrollView::OnBeginDrag(e);
}

void CustomScrollRect::OnDrag(engine::PointerEventData& e) {
  if (interactable) ScrollView::OnDrag(e);
}

void CustomScrollRect::OnEndDrag(engine::PointerEventData& e) {
  if (!interactable && !passingDrag) return;
  passingDrag = false;
  ScrollView::OnEndDrag(e);
}

}  // namespace foundation
