#include "foundation/save/buildings_score.h"

#include <algorithm>

namespace foundation {

const CharacterScore* BuildingsScore::GetCharacterScore(BuildingName building, CharactersName character) const {
  auto row = std::ranges::find(buildingScores, building, &BuildingScore::buildingName);
  if (row == buildingScores.end()) return nullptr;
  auto ladder = std::ranges::find(row->charatcerScores, character, &CharacterScore::charactersName);
  return ladder == row->charatcerScores.end() ? nullptr : &*ladder;
}

}  // namespace foundation
