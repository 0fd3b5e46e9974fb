#pragma once
// A thing in the kitchen that answers a tap on its collider, as a button would. Unlike the raw
// press, a tap on a popup over it never reaches it.
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/input/pointer_events.h"

namespace pizzeria {

class Tappable : public engine::Component, public engine::PointerClickHandler {
 public:
  void OnPointerClick(engine::PointerEventData&) override {
    if (interactable) OnClick();
  }
  void SetInteractable(bool on) { interactable = on; }
  bool IsInteractable() const { return interactable; }

  engine::Event<> OnClick;

 private:
  bool interactable = true;
};

}  // namespace pizzeria
