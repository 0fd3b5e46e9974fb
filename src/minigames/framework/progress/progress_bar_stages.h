#pragma once
// The stages a game shows in its bar, per friend who can play it: one cell per stage, in play
// order. One file per game under data/minigames/stages/.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/names.h"

namespace minigames {

struct Stage {
  std::string name{};
  /// The cell's picture.
  std::string icon{};
};

struct StagesByCharacter {
  foundation::CharactersName characterName = foundation::CharactersName::None;
  std::vector<Stage> stages{};
};

class ProgressBarStages {
 public:
  static constexpr const char* kFolder = "data/minigames/stages";

  /// Reads `data/minigames/stages/<game>.json`; nothing when it is missing or unreadable (logged).
  static std::optional<ProgressBarStages> Load(std::string_view game);
  static std::optional<ProgressBarStages> Parse(std::string_view json, std::string_view source);

  /// The first entry for `name`, or null.
  const StagesByCharacter* GetStages(foundation::CharactersName name) const;

  int overAllCoins = 0;
  std::vector<StagesByCharacter> stages{};
};

}  // namespace minigames
