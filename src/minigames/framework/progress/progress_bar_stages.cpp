/*
 * Turns a game's JSON stage file into per-character stage lists. Load builds the path and reads
 * the text, then Parse converts it through the ReadRecord overloads, one per record type. Failure
 * at any step gives an empty optional, so callers must test the result before calling GetStages.
 */
#include "minigames/framework/progress/progress_bar_stages.h"

#include "engine/core/log.h"
#include "engine/render/asset_store.h"
#include "engine/storage/files.h"
#include "foundation/config/json_reading.h"

namespace minigames {

using foundation::json_reading::Field;
using foundation::json_reading::Json;

void ReadRecord(const Json& j, Stage& s) {
  Field(j, "name", s.name);
  Field(j, "icon", s.icon);
}

void ReadRecord(const Json& j, StagesByCharacter& s) {
  Field(j, "characterName", s.characterName);
  Field(j, "stages", s.stages);
}

void ReadRecord(const Json& j, ProgressBarStages& s) {
  Field(j, "overAllCoins", s.overAllCoins);
  Field(j, "stages", s.stages);
}

std::optional<ProgressBarStages> ProgressBarStages::Parse(std::string_view json, std::string_view source) {
  std::string error;
  auto data = foundation::json_reading::Parse<ProgressBarStages>(json, error);
  // A failed parse is logged with its source, then passed on as an empty optional.
  if (!data) engine::log::Error("designer data {} does not read: {}", source, error);
  return data;
}

std::optional<ProgressBarStages> ProgressBarStages::Load(std::string_view game) {
  // For a game named "bakery" this gives data/minigames/stages/bakery.json.
  std::string path = std::string(kFolder) + "/" + std::string(game) + ".json";
  // A game without stages plays without a bar; the bar says so when it is asked to build.
  if (!engine::Assets().Exists(path)) return std::nullopt;
  std::string error;
  auto text = engine::ReadFileText(engine::Assets().Resolve(path), error);
  if (!text) {
    engine::log::Error("designer data {}: {}", path, error);
    return std::nullopt;
  }
  return Parse(*text, path);
}

// The pointer refers into the stages vector, so it lasts only while this object lives and the list
// is unchanged.
const StagesByCharacter* ProgressBarStages::GetStages(foundation::CharactersName name) const {
  for (const auto& entry : stages) {
    if (entry.characterName == name) return &entry;
  }
  return nullptr;
}

}  // namespace minigames
