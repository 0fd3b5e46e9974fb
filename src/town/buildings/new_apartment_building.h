#pragma once
// The friends' home on the street: a tap goes straight into the apartment.
#include "town/buildings/base_building.h"

namespace town {

class NewApartmentBuilding : public BaseBuilding {
 public:
  using BaseBuilding::BaseBuilding;
  using ConstructBase = BaseBuilding;

  void Click() override;
};

}  // namespace town
