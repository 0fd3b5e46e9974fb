#pragma once
// Moves its object up to the top edge of the screen when it is made, keeping it where it was
// across and in depth.
#include "engine/core/object.h"

namespace foundation {

class StayAtTop : public engine::Component {
 private:
  void OnCreated() override;
};

}  // namespace foundation
