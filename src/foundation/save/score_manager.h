#pragma once
// Score targets before and during a game: the number a friend should reach in a building's game,
// with its picture and words, and the step up once it is reached. Lives with the application's
// services and keeps the reached targets in the save system's score record.
#include <optional>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "foundation/save/buildings_score.h"

namespace foundation {

class SaveSystem;

class ScoreManager : public engine::Component {
 public:
  explicit ScoreManager(BuildingsScore buildingsScore) : buildingsScore(std::move(buildingsScore)) {}
  void Construct(SaveSystem& system);

  /// The table has a ladder for the pair; ask this first.
  bool IsScoreRequired(BuildingName building, CharactersName character) const;
  std::optional<std::string> GetCharacterScoreIcon(BuildingName building, CharactersName character) const;
  /// "<first part> <target> <second part>".
  std::optional<std::string> GetCharacterScoreDiscription(BuildingName building, CharactersName character) const;
  /// The current target: one step above the last reached (the start at first), never above the top;
  /// 0 and an error in the log without a ladder.
  int GetNextScore(BuildingName building, CharactersName character) const;
  /// The current target counts as reached; saves the score record.
  void MoveToNextScore(BuildingName building, CharactersName character);

 private:
  engine::Ref<SaveSystem> saveSystem;
  BuildingsScore buildingsScore;
};

}  // namespace foundation
