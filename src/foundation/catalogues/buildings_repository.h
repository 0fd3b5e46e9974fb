#pragma once
// The buildings catalogue: each building's open and closed picture and who can play in it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/names.h"

namespace foundation {

struct BuildingResident {
  CharactersName name = CharactersName::None;
  /// Shown for this character on the building's choosing item.
  std::string activityIcon{};
};

struct BuildingInfo {
  BuildingName name = BuildingName::UNDEFINED;
  /// Pictures while open and while closed.
  std::string active{};
  std::string passive{};
  /// Nothing reads it.
  int32_t seconds = 0;
  /// In the order of the choose-a-character popup and of the building tasks.
  std::vector<BuildingResident> residents{};
};

class BuildingsRepository {
 public:
  static constexpr const char* kFile = "data/catalogues/buildings.json";
  static BuildingsRepository Load(std::string_view path = kFile);

  /// The first entry for the building; null when there is none.
  const BuildingInfo* GetInfo(BuildingName name) const;

  std::vector<BuildingInfo> buildList{};
};

}  // namespace foundation
