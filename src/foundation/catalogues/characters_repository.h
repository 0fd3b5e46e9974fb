#pragma once
// The cast catalogue: each friend's pictures and the texts, likes and price of their card.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/names.h"

namespace foundation {

/// Pictures are sprite names, "sheet/id".
struct VisualizationInfo {
  /// Character navigator, the top icon of an apartment window.
  std::string smallIcon{};
  /// Apartment window, character selection, the card's wardrobe side.
  std::string defaultIcon{};
  /// Dressed: the card's front side, the choose-a-character popup.
  std::string clothsIcon{};
  /// The card's animated rig; nothing reads it.
  std::string cardSkeletonData{};
};

/// A building the character likes to play in.
struct Activities {
  BuildingName activityName = BuildingName::UNDEFINED;
  std::string activityIcon{};
};

/// One icon of the card's map panel.
struct MapItem {
  std::string icon{};
};

struct PersonalInfo {
  std::string displayName{};
  std::string birthday{};
  std::string description{};
  std::vector<Activities> activities{};
  std::vector<MapItem> mapInfo{};
  /// Coins to buy the character.
  int32_t characterCost = 0;
};

struct CharactersData {
  CharactersName name = CharactersName::None;
  VisualizationInfo avatarInfo;
  PersonalInfo personalInfo;
};

/// Unused.
struct CharView {
  CharactersName name = CharactersName::None;
};

class CharactersRepository {
 public:
  static constexpr const char* kFile = "data/catalogues/characters.json";
  static CharactersRepository Load(std::string_view path = kFile);

  /// The first entry for the character; null when there is none.
  const CharactersData* GetInfo(CharactersName name) const;

  std::vector<CharactersData> characterList{};
};

}  // namespace foundation
