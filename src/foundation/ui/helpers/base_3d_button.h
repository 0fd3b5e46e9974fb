#pragma once
// A button made of a thing in the world rather than a picture on the interface: a press on its
// collider clicks it at once.
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/input/pointer_events.h"

namespace foundation {

class Base3DButton : public engine::Component,
                     public engine::PointerDownHandler,
                     public engine::PointerEnterHandler,
                     public engine::PointerExitHandler {
 public:
  engine::Event<> OnClick;

 private:
  void OnPointerDown(engine::PointerEventData&) override { OnClick(); }
  void OnPointerEnter(engine::PointerEventData&) override {}
  void OnPointerExit(engine::PointerEventData&) override {}
};

}  // namespace foundation
