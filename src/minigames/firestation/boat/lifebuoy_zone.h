#pragma once
// The stretch of sea the boat can throw its ring onto: a press there (and not on the interface
// above it) becomes a point in the world to throw at.
#include <glm/glm.hpp>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/input/pointer_events.h"

namespace firestation {

class LifebuoyZone : public engine::Component, public engine::PointerDownHandler {
 public:
  engine::Event<glm::vec3> PressedToWater;

 private:
  void OnPointerDown(engine::PointerEventData& e) override;
};

}  // namespace firestation
