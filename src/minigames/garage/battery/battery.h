#pragma once
// The car's battery in the close-up, waiting behind its cover for the clamps.
#include "engine/core/object.h"

namespace garage {

class Battery : public engine::Component {
 public:
  void Show() { object().SetActive(true); }
};

}  // namespace garage
