/*
 * Reads the score ladders from a JSON asset and finds one of them by building, then by friend.
 * Load handles a failed read itself, so its caller gets a table either way and meets the failure
 * only as a lookup that finds nothing.
 */
#include "foundation/save/buildings_score.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/asset_store.h"
#include "engine/storage/files.h"
#include "foundation/save/record_text.h"

namespace foundation {

BuildingsScore BuildingsScore::Load(std::string_view path) {
  std::string error;
  auto text = engine::ReadFileText(engine::Assets().Resolve(path), error);
  BuildingsScore table;
  if (!text) {
    engine::log::Error("score ladders {}: {}", path, error.empty() ? "the file is missing" : error);
    return table;
  }
  try {
    ReadText(*text, table);
  } catch (const RecordTextError& e) {
    engine::log::Error("score ladders {} do not read: {}", path, e.what());
    return BuildingsScore();
  }
  return table;
}

// The pointer leads into this table's own vectors, so it lasts only while the table lives and they
// stay unchanged.
const CharacterScore* BuildingsScore::GetCharacterScore(BuildingName building, CharactersName character) const {
  auto row = std::ranges::find(buildingScores, building, &BuildingScore::buildingName);
  if (row == buildingScores.end()) return nullptr;
  auto ladder = std::ranges::find(row->charatcerScores, character, &CharacterScore::charactersName);
  return ladder == row->charatcerScores.end() ? nullptr : &*ladder;
}

}  // namespace foundation
