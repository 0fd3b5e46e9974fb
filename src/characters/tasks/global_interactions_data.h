#pragma once
// The things a friend can use in the other place (the bed in the apartment while on the street,
// the trampoline on the street while at home): suggested in the need bubble, they take the
// friend across. Designer data.
#include <string>
#include <string_view>
#include <vector>

#include "foundation/names.h"

namespace characters {

using foundation::BuildingName;
using foundation::CharacterNeedType;

struct GlobalInteraction {
  /// The place that holds it: `ApartmentScene` or `TownScene`.
  BuildingName sceneName = BuildingName::TownScene;
  /// The interaction's own name in that place.
  std::string interactionName;
  CharacterNeedType needToFill = CharacterNeedType::Joy;
  /// "sheet/id" of its bubble picture.
  std::string icon;
};

class GlobalInteractionsData {
 public:
  static constexpr const char* kFile = "data/characters/global_interactions.json";
  static GlobalInteractionsData Load(std::string_view path = kFile);

  // Filters in list order.
  /// Those that fill the need.
  std::vector<GlobalInteraction> GetGlobalInteraction(CharacterNeedType need) const;
  /// Those of the place.
  std::vector<GlobalInteraction> GetGlobalInteraction(BuildingName sceneName) const;
  /// Those that fill the need anywhere but in the place.
  std::vector<GlobalInteraction> GetGlobalInteraction(CharacterNeedType need, BuildingName notIn) const;
  /// Those anywhere but in the scene of that name.
  std::vector<GlobalInteraction> GetGlobalInteraction(std::string_view notInSceneName) const;

  std::vector<GlobalInteraction> globalInteractions;
};

}  // namespace characters
