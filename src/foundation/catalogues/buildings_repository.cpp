/*
 * Fills the buildings catalogue from its data file and finds a building by name. Load starts the
 * reading, which descends from the list to a building and then to its residents, one ReadRecord
 * overload per level.
 */
#include "foundation/catalogues/buildings_repository.h"

#include "foundation/config/json_reading.h"

namespace foundation {

using json_reading::Field;
using json_reading::Json;

void ReadRecord(const Json& j, BuildingResident& r) {
  Field(j, "name", r.name);
  Field(j, "activityIcon", r.activityIcon);
}

void ReadRecord(const Json& j, BuildingInfo& b) {
  Field(j, "name", b.name);
  Field(j, "active", b.active);
  Field(j, "passive", b.passive);
  Field(j, "seconds", b.seconds);
  Field(j, "residents", b.residents);
}

void ReadRecord(const Json& j, BuildingsRepository& r) { Field(j, "buildList", r.buildList); }

BuildingsRepository BuildingsRepository::Load(std::string_view path) {
  return json_reading::LoadData<BuildingsRepository>(path);
}

// The result points into buildList, so adding or removing entries can leave it dangling.
const BuildingInfo* BuildingsRepository::GetInfo(BuildingName name) const {
  for (const BuildingInfo& b : buildList) {
    if (b.name == name) return &b;
  }
  return nullptr;
}

}  // namespace foundation
