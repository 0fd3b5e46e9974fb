#pragma once
// One repair item in a station's side list. A short sideways drag scrolls the list; pulling the
// item further sideways takes it out of the list and into the child's hand.
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/input/pointer_events.h"

namespace engine {
class ScrollView;
}

namespace garage {

/// Sorts the side items; nothing in the garage reads it.
enum class ButtonType : int { Fix = 0, Energy = 1 };

class FixButtonUI : public engine::Component,
                    public engine::PointerDownHandler,
                    public engine::PointerUpHandler,
                    public engine::BeginDragHandler,
                    public engine::DragHandler,
                    public engine::EndDragHandler {
 public:
  /// Sideways travel, in screen pixels, past which a drag pulls the item out.
  float forceDelta = 50.0f;

  engine::Event<> OnClick;
  engine::Event<> OnRelease;
  engine::Event<> OnItemOutOfBounds;

 protected:
  virtual void PointerPressed(engine::PointerEventData& e);
  virtual void PointerReleased(engine::PointerEventData& e);
  virtual void DragMoved(engine::PointerEventData& e);
  virtual void DragBegan(engine::PointerEventData& e);
  virtual void DragEnded(engine::PointerEventData& e);

 private:
  void OnCreated() override;
  void OnPointerDown(engine::PointerEventData& e) override { PointerPressed(e); }
  void OnPointerUp(engine::PointerEventData& e) override { PointerReleased(e); }
  void OnDrag(engine::PointerEventData& e) override { DragMoved(e); }
  void OnBeginDrag(engine::PointerEventData& e) override { DragBegan(e); }
  void OnEndDrag(engine::PointerEventData& e) override { DragEnded(e); }

  engine::Ref<engine::ScrollView> scrollRect;
  glm::vec2 cachedFirtsClickPoint{0.0f};
};

}  // namespace garage
