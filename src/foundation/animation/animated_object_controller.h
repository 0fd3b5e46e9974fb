#pragma once
// Something in a room that only comes to life once the child has touched it: its animator runs to
// a marked moment of its clip and stops there unless it has been tapped by then.
#include "engine/core/object.h"
#include "engine/input/pointer_events.h"

namespace foundation {

class AnimatedObjectController : public engine::Component,
                                 public engine::PointerClickHandler,
                                 public engine::PointerDownHandler, public engine::PressListener {
 public:
  /// Called by the clip at its marked moment: without a tap so far, the animator stops.
  void CheckClickEvent();
  bool clicked() const { return wasClicked; }

 private:
  void PointerClicked();
  void PointerPressed();
  void OnPointerClick(engine::PointerEventData&) override { PointerClicked(); }
  void OnPointerDown(engine::PointerEventData&) override { PointerPressed(); }
  void MousePressed() override;
  void Wake();

  bool wasClicked = false;
};

}  // namespace foundation
