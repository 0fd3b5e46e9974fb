/*
 * Looks up a building's reward ids without storing a list for it.
 */
#include "foundation/save/building_data.h"

namespace foundation {

std::vector<std::string> BuildingData::GetReward(BuildingName name) const {
  const auto* list = buildingRewards.Find(name);
  return list ? *list : std::vector<std::string>{};
}

}  // namespace foundation
