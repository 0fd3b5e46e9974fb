#pragma once
// The buildings record: each building's state on the street and the reward ids it has handed out.
// Saved under "BuildingsSaver".
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "foundation/names.h"
#include "foundation/save/enum_map.h"

namespace foundation {

/// One building's saved state.
struct Building {
  BuildingState state = BuildingState::Open;
  engine::DateTime openDate;
  bool isFirstOpen = true;

  template <class V>
  void Fields(V& v) {
    v("state", state);
    v("openDate", openDate);
    v("isFirstOpen", isFirstOpen);
  }
  bool operator==(const Building&) const = default;
};

class BuildingData {
 public:
  /// Replaces the building's entry or adds it.
  void SaveNewBuilding(BuildingName name, Building building) { buildings.Set(name, std::move(building)); }
  /// Gives the building an empty reward list when it has none.
  void CreateBuildinReward(BuildingName name) { buildingRewards[name]; }
  void SetBuildinReward(BuildingName name, const std::string& id) { buildingRewards[name].push_back(id); }
  /// The building's reward ids; a building without a list gets an empty one that is not stored.
  std::vector<std::string> GetReward(BuildingName name) const;

  template <class V>
  void Fields(V& v) {
    v("buildingRewards", buildingRewards);
    v("buildings", buildings);
  }

  EnumMap<BuildingName, std::vector<std::string>> buildingRewards;
  EnumMap<BuildingName, Building> buildings;
};

}  // namespace foundation
