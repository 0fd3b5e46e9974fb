#pragma once
// The street's things a friend can play with, named by the pose number its state machine knows
// them by (the same numbers as `EnumsForAnimators::InteractiveID`).
#include "engine/core/object.h"

namespace characters {

class Street_Interactive_ID : public engine::Component {
 public:
  enum class Street_Int_ID : int {
    Riding_Car = 1, Trampoline = 11, Tire_Swing = 12, Lamp_with_Shadows = 13, Hydrant_and_Hose = 14, Apple_Tree = 15,
    Slide = 16,
  };
};

}  // namespace characters
