#pragma once
// A scroll view that can be locked: while it is not interactable it ignores drags and its controls
// are dead (the garage locks its list of repairs while a repair runs).
#include "engine/core/handle.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_view.h"

namespace foundation {

class CustomScrollRect : public engine::ScrollView {
 public:
  CustomScrollRect() = default;
  CustomScrollRect(engine::ScrollView::Settings s, bool interactable) : ScrollView(std::move(s)), interactable(interactable) {}

  bool Interactable() const { return interactable; }
  void SetInteractable(bool state);

 private:
  void OnCreated() override;
  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;

  bool interactable = true;
  engine::Ref<engine::CanvasGroup> canvasGroup{};
  // A drag it took before it was locked still ends, so the view settles rather than stay held.
  bool passingDrag = false;
};

}  // namespace foundation
