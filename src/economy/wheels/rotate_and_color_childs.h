#pragma once
// How the fortune wheel's pieces were laid out and tinted when the scene was drawn; kept with the
// wheel, it does nothing while the game runs.
#include <vector>

#include "engine/core/object.h"
#include "engine/render/color.h"

namespace economy {

class RotateAndColorChilds : public engine::Component {
 public:
  float startingRotation = 0.0f;
  float rotationAdded = 45.0f;
  std::vector<engine::Color> colors{};
  int prevChildCount = 0;
};

}  // namespace economy
