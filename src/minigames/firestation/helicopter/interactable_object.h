#pragma once
// Something on the helicopter's island a child can tap: the tap tells where it stands, so the
// helicopter can fly over it. Taps on the interface in front of it never reach it.
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/input/pointer_events.h"

namespace firestation {

class InteractableObject : public engine::Component, public engine::PointerClickHandler {
 public:
  /// The tapped thing's world x.
  engine::Event<float> MoveToObject;

  virtual void Pressed();

 private:
  void OnPointerClick(engine::PointerEventData& e) override;
};

}  // namespace firestation
