#pragma once
// An area of the screen that says when a finger goes down on it and when it lifts; a character
// moves while it is held. The press and the release (PointerPressed, PointerReleased) reach it as
// the interface's down and up.
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/input/pointer_events.h"

namespace minigames {

class Panel : public engine::Component, public engine::PointerDownHandler, public engine::PointerUpHandler {
 public:
  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;

  engine::Event<> PointerDown;
  engine::Event<> PointerUp;
};

}  // namespace minigames
