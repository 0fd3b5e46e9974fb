#pragma once
// Something on the street that answers a tap: a building, a window, a car, a friend, a bubble.
// The town camera finds it on the collider's object under the finger and calls Click.
#include "engine/input/pointer_events.h"

namespace foundation {

class IClicable : public engine::PressListener {
 public:
  virtual ~IClicable() = default;
  virtual void Click() = 0;
};

}  // namespace foundation
