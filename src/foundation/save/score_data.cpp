/*
 * Keeps one number per pair of building and friend in two nested lists, each searched from the
 * front. Reading never adds an entry, while writing creates whatever is missing.
 */
#include "foundation/save/score_data.h"

#include <algorithm>

namespace foundation {

int ScoreData::GetLastRequiredScore(BuildingName building, CharactersName character) const {
  auto b = std::ranges::find(buildingScoresDatas, building, &BuildingScoresData::building);
  if (b == buildingScoresDatas.end()) return 0;
  auto c = std::ranges::find(b->characterScoreDatas, character, &CharacterScoreData::name);
  return c == b->characterScoreDatas.end() ? 0 : c->lastRequierdScore;
}

void ScoreData::SetLastRequiredScore(BuildingName building, CharactersName character, int score) {
  auto b = std::ranges::find(buildingScoresDatas, building, &BuildingScoresData::building);
  if (b == buildingScoresDatas.end()) b = buildingScoresDatas.insert(b, BuildingScoresData{building, {}});
  // Taken only after the insert above, which can move the buildings in memory; b was reassigned to
  // the new entry there.
  auto& scores = b->characterScoreDatas;
  auto c = std::ranges::find(scores, character, &CharacterScoreData::name);
  if (c == scores.end()) c = scores.insert(c, CharacterScoreData{character, 0});
  c->lastRequierdScore = score;
}

}  // namespace foundation
