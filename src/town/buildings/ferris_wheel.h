#pragma once
// The ferris wheel: a tap offers a ride to any friend, through the choose-a-character popup.
#include "town/buildings/base_building.h"

namespace town {

class FerrisWheel : public BaseBuilding {
 public:
  using BaseBuilding::BaseBuilding;
  using ConstructBase = BaseBuilding;

  void Click() override;
};

}  // namespace town
