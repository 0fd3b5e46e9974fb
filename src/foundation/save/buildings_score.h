#pragma once
// The designer's table of score targets: for some buildings and friends, a ladder of targets that
// climbs by a step each time one is reached, up to a top.
#include <string>
#include <string_view>
#include <vector>

#include "foundation/names.h"

namespace foundation {

/// One friend's ladder in one building's game.
struct CharacterScore {
  CharactersName charactersName = CharactersName::None;
  /// The sprite shown beside the target ("sheet/id").
  std::string scoreIcon;
  /// The words before and after the number.
  std::string firstDescriptionPart;
  std::string secondDescriptionPart;
  int startingScore = 0;
  int maxScore = 0;
  int step = 0;
  /// The words after a target of one ("Help 1 patient"); the plural words when left empty.
  std::string singularDescriptionPart;

  template <class V>
  void Fields(V& v) {
    v("charactersName", charactersName);
    v("scoreIcon", scoreIcon);
    v("firstDescriptionPart", firstDescriptionPart);
    v("secondDescriptionPart", secondDescriptionPart);
    v("singularDescriptionPart", singularDescriptionPart);
    v("startingScore", startingScore);
    v("maxScore", maxScore);
    v("step", step);
  }
};

struct BuildingScore {
  BuildingName buildingName = BuildingName::UNDEFINED;
  std::vector<CharacterScore> charatcerScores;

  template <class V>
  void Fields(V& v) {
    v("buildingName", buildingName);
    v("charatcerScores", charatcerScores);
  }
};

struct BuildingsScore {
  static constexpr const char* kFile = "data/score/buildings_score.json";
  /// The designer's table under the assets; a missing or unreadable file gives no ladders and an error.
  static BuildingsScore Load(std::string_view path = kFile);

  std::vector<BuildingScore> buildingScores;

  /// The friend's ladder in the building's first row; none when either is missing.
  const CharacterScore* GetCharacterScore(BuildingName building, CharactersName character) const;

  template <class V>
  void Fields(V& v) {
    v("buildingScores", buildingScores);
  }
};

}  // namespace foundation
