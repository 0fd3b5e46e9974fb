#pragma once
// A street friend drawn as a single view that turns itself.
#include "characters/street/street_character_controller.h"

namespace characters {

class BasicStreetCharacterController : public StreetCharacterController {
 public:
  void Turn(Orientation orientation) override;
};

}  // namespace characters
