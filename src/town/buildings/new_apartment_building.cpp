#include "town/buildings/new_apartment_building.h"

#include <string>

#include "engine/core/engine.h"

namespace town {

void NewApartmentBuilding::Click() { engine::LoadScene(std::string(foundation::Name(baseSettings.buildName))); }

}  // namespace town
