#pragma once
// The last score target each friend reached in each building's game. Saved under "ScoreSaver".
#include <vector>

#include "foundation/names.h"

namespace foundation {

struct CharacterScoreData {
  CharactersName name = CharactersName::None;
  int lastRequierdScore = 0;

  template <class V>
  void Fields(V& v) {
    v("name", name);
    v("lastRequierdScore", lastRequierdScore);
  }
};

struct BuildingScoresData {
  BuildingName building = BuildingName::UNDEFINED;
  std::vector<CharacterScoreData> characterScoreDatas;

  template <class V>
  void Fields(V& v) {
    v("building", building);
    v("characterScoreDatas", characterScoreDatas);
  }
};

class ScoreData {
 public:
  /// 0 when nothing is stored for the pair.
  int GetLastRequiredScore(BuildingName building, CharactersName character) const;
  /// Stores the value, adding the building's and the friend's entries when missing.
  void SetLastRequiredScore(BuildingName building, CharactersName character, int score);

  template <class V>
  void Fields(V& v) {
    v("buildingScoresDatas", buildingScoresDatas);
  }

  std::vector<BuildingScoresData> buildingScoresDatas;
};

}  // namespace foundation
