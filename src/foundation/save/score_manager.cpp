/*
 * Turns the ladder table and the saved last target into the next target and its caption. The
 * caption and the step up share one calculation, so the number shown is the one stored once it is
 * reached. Construct must run before a target is asked for, because that reads the save record.
 */
#include "foundation/save/score_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "foundation/save/save_system.h"

namespace foundation {

void ScoreManager::Construct(SaveSystem& system) { saveSystem = system; }

bool ScoreManager::IsScoreRequired(BuildingName building, CharactersName character) const {
  return buildingsScore.GetCharacterScore(building, character) != nullptr;
}

std::optional<std::string> ScoreManager::GetCharacterScoreIcon(BuildingName building, CharactersName character) const {
  const CharacterScore* ladder = buildingsScore.GetCharacterScore(building, character);
  if (!ladder) return std::nullopt;
  return ladder->scoreIcon;
}

std::optional<std::string> ScoreManager::GetCharacterScoreDiscription(BuildingName building,
                                                                      CharactersName character) const {
  const CharacterScore* ladder = buildingsScore.GetCharacterScore(building, character);
  if (!ladder) return std::nullopt;
  int target = GetNextScore(building, character);
  // The singular wording needs both a target of 1 and a text in the table; otherwise the second
  // part is used.
  bool one = target == 1 && !ladder->singularDescriptionPart.empty();
  return fmt::format("{} {} {}", ladder->firstDescriptionPart, target,
                     one ? ladder->singularDescriptionPart : ladder->secondDescriptionPart);
}

int ScoreManager::GetNextScore(BuildingName building, CharactersName character) const {
  int last = saveSystem->scoreData.GetLastRequiredScore(building, character);
  const CharacterScore* ladder = buildingsScore.GetCharacterScore(building, character);
  if (!ladder) {
    engine::log::Error("No score data found for building {} and character {}", Name(building), Name(character));
    return 0;
  }
  // With start 10, step 5 and top 20, a last of 0 is lifted to 5 and gives 10; 10 gives 15; 20
  // gives 25, cut back to 20.
  return std::min(std::max(last, ladder->startingScore - ladder->step) + ladder->step, ladder->maxScore);
}

void ScoreManager::MoveToNextScore(BuildingName building, CharactersName character) {
  saveSystem->scoreData.SetLastRequiredScore(building, character, GetNextScore(building, character));
  saveSystem->SaveScoreData();
}

}  // namespace foundation
