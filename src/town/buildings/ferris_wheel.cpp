#include "town/buildings/ferris_wheel.h"

namespace town {

void FerrisWheel::Click() { BaseBuilding::Click(); }

}  // namespace town
