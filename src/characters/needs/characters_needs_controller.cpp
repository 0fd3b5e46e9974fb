/*
 * Reads and changes the friends' needs, which live in the save system, and lowers them over time.
 * At scene start the time away is applied first, then a routine takes over with one pass a second
 * while the game runs. Both go through ChangeCharacterStateValue, which scales a change by the
 * friend's multiplier and frees the friend once the need is above its minimum. Joy doubles as the
 * answer for "nothing is required", so code here compares against it. Construct must supply the
 * save system before other calls, since it is used unchecked.
 */
#include "characters/needs/characters_needs_controller.h"

#include <algorithm>

#include "characters/needs/need_reading.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "foundation/save/save_system.h"

namespace characters {
namespace {

/// Below this sum of a need and a fill, the fill is not worth it.
constexpr float kFillingThreshold = 0.2f;
// Joy has fixed bounds and does not consult the friend's factors. With a minimum of 0, a Joy value
// above 0 is enough to free the friend.
constexpr float kJoyMinimum = 0.0f;
constexpr float kJoyMaximum = 0.5f;
// Used when a friend has no entry or no factor for the need. The log messages below quote both
// numbers, so change them together.
constexpr float kFallbackMinimum = 0.1f;
constexpr float kFallbackMaximum = 0.8f;

// Stands in for a friend with no saved record, who therefore reads as fully satisfied and never as
// depleted.
NeedValues FullNeeds() {
  NeedValues all;
  for (auto need : {CharacterNeedType::Satiation, CharacterNeedType::Energy, CharacterNeedType::Bathroom,
                    CharacterNeedType::Shower, CharacterNeedType::Joy})
    all.Set(need, 1.0f);
  return all;
}

}  // namespace

CharactersNeedsController::Settings CharactersNeedsController::LoadSettings(std::string_view ratesPath,
                                                                            std::string_view factorsPath) {
  struct Rates {
    NeedValues inGame, outGame;
  };
  // The in-game rates are applied once a second and the out-of-game ones are multiplied by hours,
  // so the two tables are on different time scales. Rates are added to a need, so a rate that
  // drains it is negative.
  Rates rates = need_reading::LoadWith<Rates>(ratesPath, [](const need_reading::Json& j, Rates& out) {
    need_reading::ReadTable(j, "baseInGameTimeNeedsChangeRate", out.inGame);
    need_reading::ReadTable(j, "baseOutGameTimeNeedsChangeRate", out.outGame);
  });
  return {CharacterNeedsConfigrations::Load(factorsPath), std::move(rates.inGame), std::move(rates.outGame)};
}

CharactersNeedsController::CharactersNeedsController(Settings settings)
    : characterStatesConfigrations(std::move(settings.characterStatesConfigrations)),
      baseInGameTimeNeedsChangeRate(std::move(settings.baseInGameTimeNeedsChangeRate)),
      baseOutGameTimeNeedsChangeRate(std::move(settings.baseOutGameTimeNeedsChangeRate)) {}

void CharactersNeedsController::Construct(foundation::SaveSystem& save) { saveSystem = save; }

bool CharactersNeedsController::HasNeeds(CharactersName name) {
  return saveSystem->charactersNeedsSaveData.charactersData.Contains(name);
}

NeedValues CharactersNeedsController::GetCharacterNeedsValues(CharactersName name) {
  if (!HasNeeds(name)) return FullNeeds();
  return saveSystem->charactersNeedsSaveData.charactersData.Find(name)->data;
}

std::vector<CharacterNeedType> CharactersNeedsController::GetCharacterDepletedNeeds(CharactersName name) {
  std::vector<CharacterNeedType> depleted;
  for (const auto& [need, value] : GetCharacterNeedsValues(name))
    if (value <= 0.0f) depleted.push_back(need);
  return depleted;
}

CharacterNeedType CharactersNeedsController::GetCurrentRequiredNeed(CharactersName name) {
  auto depleted = GetCharacterDepletedNeeds(name);
  // Joy here means that no need has run out. Otherwise the save data picks one need from the
  // depleted ones.
  if (depleted.empty()) return CharacterNeedType::Joy;
  return saveSystem->charactersNeedsSaveData.GetCurrentRequiredNeed(name, depleted);
}

CharacterState CharactersNeedsController::GetCurrentCharacterState(CharactersName name) {
  // Checked first, so a friend who is using something counts as InInteraction even when a need is
  // depleted.
  if (!saveSystem->interactionData.GetActiveInteractions(name).empty()) return CharacterState::InInteraction;
  if (GetCurrentRequiredNeed(name) != CharacterNeedType::Joy) return CharacterState::RequiringSomethingUrgent;
  return CharacterState::Free;
}

void CharactersNeedsController::ChangeCharacterStateValue(CharactersName name, CharacterNeedType need,
                                                          float baseChangeValue) {
  if (!HasNeeds(name)) return;
  const CharacterNeedsChangeFactors* config = characterStatesConfigrations.CharacterChanges(name);
  // A friend without an entry is left unchanged, whereas an entry that merely lacks this need goes
  // on with a multiplier of 1.
  if (!config) return;
  float multiplier = 1.0f;
  if (const NeedChangeFactor* factor = config->Factor(need)) {
    multiplier = factor->changeMultiplier;
  } else if (need != CharacterNeedType::Joy) {
    engine::log::Info("No configration for the need {} For character, continuing via assuming the multiplier is 1",
                      foundation::Name(need));
  }
  float value = saveSystem->ChangeCharacterNeedValue(name, need, multiplier * baseChangeValue);
  // Tests the value the save system returns after the change. The comparison is strict: with a
  // minimum of 0.1, reaching exactly the minimum does not free the friend, but 0.15 does.
  if (value > CharacterMinimumAllowedValueForState(name, need))
    saveSystem->charactersNeedsSaveData.SetCharacterFree(name);
}

void CharactersNeedsController::SetCharacterNeedValue(CharactersName name, CharacterNeedType need, float value) {
  if (!HasNeeds(name)) return;
  saveSystem->SetCharacterNeedValue(name, need, value);
  if (value > CharacterMinimumAllowedValueForState(name, need))
    saveSystem->charactersNeedsSaveData.SetCharacterFree(name);
}

void CharactersNeedsController::FillCharacterStateValue(CharactersName name, CharacterNeedType need) {
  if (!HasNeeds(name)) return;
  saveSystem->charactersNeedsSaveData.SetCharacterNeedValue(name, need, 1.0f);
}

float CharactersNeedsController::CharacterMinimumAllowedValueForState(CharactersName name, CharacterNeedType need) {
  if (need == CharacterNeedType::Joy) return kJoyMinimum;
  const CharacterNeedsChangeFactors* config = characterStatesConfigrations.CharacterChanges(name);
  if (const NeedChangeFactor* factor = config ? config->Factor(need) : nullptr) return factor->minimumAllowedValue;
  engine::log::Error(
      "No configration for the need {} For character, continuing via assuming the minimum allowed value is 0.1f",
      foundation::Name(need));
  return kFallbackMinimum;
}

float CharactersNeedsController::CharacterMaximumAllowedValueForState(CharactersName name, CharacterNeedType need) {
  if (need == CharacterNeedType::Joy) return kJoyMaximum;
  const CharacterNeedsChangeFactors* config = characterStatesConfigrations.CharacterChanges(name);
  if (const NeedChangeFactor* factor = config ? config->Factor(need) : nullptr) return factor->maxmumAllowedValue;
  engine::log::Error(
      "No configration for the need {} For character, continuing via assuming the maximum allowed value is 0.8f",
      foundation::Name(need));
  return kFallbackMaximum;
}

bool CharactersNeedsController::DidCharacterExceedFillingThreshold(CharactersName character,
                                                                   CharacterNeedType needToFill, float percantage) {
  if (percantage == 1.0f) return true;
  NeedValues values = GetCharacterNeedsValues(character);
  const float* value = values.Find(needToFill);
  // The level the friend has now counts along with the part finished: 0.05 and 0.1 make 0.15,
  // which is refused, while 0.15 and 0.1 make 0.25, which passes. A need missing from the record
  // counts as 0.
  return (value ? *value : 0.0f) + percantage > kFillingThreshold;
}

// Pauses are not counted: one call with false ends the pause however many times it was asked for.
void CharactersNeedsController::PauseCharacterTimeDecrease(CharactersName character, bool pause) {
  if (pause)
    pausedCharactersFromTimeDecrease.insert(character);
  else
    pausedCharactersFromTimeDecrease.erase(character);
}

// Separate from the per-friend pauses, which stay in force when this one is lifted.
void CharactersNeedsController::PauseTimeDecrease(bool pause) {
  pauseAllCharactersTimeDecrease = pause;
  engine::log::Info("{}paused time decrease for all characters", pause ? "" : "un");
}

// Works in two stages: it first projects each need over the hours away without saving anything,
// then either writes one depleted need or lowers them all. Only friends in the Free state are
// touched, so one who is in an interaction or already has an urgent need keeps its levels.
void CharactersNeedsController::ApplyOutsideGameNeedsReduction(double hours) {
  auto& needsRecord = saveSystem->charactersNeedsSaveData;
  for (const foundation::CharacterData& owned : saveSystem->userData.characters) {
    CharactersName name = owned.name;
    if (!HasNeeds(name) || GetCurrentCharacterState(name) != CharacterState::Free) continue;
    // A copy, so the loops below run over the starting levels while the record itself is being
    // changed.
    NeedValues values = needsRecord.charactersData.Find(name)->data;
    const CharacterNeedsChangeFactors* config = characterStatesConfigrations.CharacterChanges(name);
    if (!config) continue;

    std::vector<CharacterNeedType> depleted;
    NeedValues projected;
    for (const auto& [need, value] : values) {
      const float* rate = baseOutGameTimeNeedsChangeRate.Find(need);
      if (!rate) continue;
      const NeedChangeFactor* factor = config->Factor(need);
      // Has to agree with the multiplier in ChangeCharacterStateValue, or the projection would
      // differ from the change really made.
      float multiplier = factor ? factor->changeMultiplier : 1.0f;
      // For example, a need at 0.3 with a rate of -0.1, a multiplier of 1 and 4 hours away comes
      // to -0.1 and counts as depleted, while one at 0.9 comes to 0.5 and does not.
      float after = value + multiplier * static_cast<float>(*rate * hours);
      if (after <= 0.0f) {
        depleted.push_back(need);
        projected.Set(need, after);
      }
    }

    if (!depleted.empty()) {
      // A long absence empties just one need, the one the friend's order picks, so it comes back
      // asking for one thing rather than for everything at once.
      CharacterNeedType need = needsRecord.GetCurrentRequiredNeed(name, depleted);
      saveSystem->SetCharacterNeedValue(name, need, *projected.Find(need));
      engine::log::Info("{} has depleted the need {} from out of game time", foundation::Name(name),
                        foundation::Name(need));
      // Skips the general reduction, so the friend's other needs stay at the levels they had
      // before the absence.
      continue;
    }
    for (const auto& [need, value] : values) {
      if (const float* rate = baseOutGameTimeNeedsChangeRate.Find(need))
        ChangeCharacterStateValue(name, need, static_cast<float>(*rate * hours));
    }
  }
}

void CharactersNeedsController::OnSceneStart() {
  pausedCharactersFromTimeDecrease.clear();
  // Seconds divided by 3600 give hours: 5400 seconds away is 1.5.
  double hours = engine::Time::Now().SecondsSince(saveSystem->charactersNeedsSaveData.lastOnlineTime) / 3600.0;
  ApplyOutsideGameNeedsReduction(hours);
  engine::log::Info("Time outside game = {}", hours);
  // Started after the catch-up, so the first pass begins from levels that already include the time
  // away.
  StartRoutine(DecreaseEachSecond());
}

engine::Routine CharactersNeedsController::DecreaseEachSecond() {
  for (;;) {
    co_await engine::Seconds{1.0};
    // Waiting only while paused keeps the pass on the second: any wait lasts at least a tick.
    if (pauseAllCharactersTimeDecrease) co_await engine::WaitUntil{[this] { return !pauseAllCharactersTimeDecrease; }};
    // Fetched afresh after the waits, since the list of owned friends may change while the routine
    // is suspended.
    const auto& owned = saveSystem->userData.characters;
    // The cached names are rebuilt when the number of owned friends changes, which relies on the
    // list changing by growing or shrinking.
    if (ownedNames.size() != owned.size()) {
      ownedNames.clear();
      for (const foundation::CharacterData& c : owned) ownedNames.push_back(c.name);
    }
    for (CharactersName name : ownedNames) {
      if (pausedCharactersFromTimeDecrease.contains(name)) continue;
      // While one need is urgent, the friend's other needs stop falling too, until the urgent one
      // is dealt with.
      if (GetCurrentRequiredNeed(name) != CharacterNeedType::Joy) continue;
      // Each pass adds the rate once and does not scale it by elapsed time, so time spent paused
      // is not made up afterwards.
      for (const auto& [need, rate] : baseInGameTimeNeedsChangeRate) ChangeCharacterStateValue(name, need, rate);
    }
  }
}

// Creates the controller on its own object in the given scene; the save system still has to arrive
// through Construct before OnSceneStart, which reads it at once.
CharactersNeedsController& MakeCharactersNeedsController(engine::Scene& persistent) {
  return persistent.Create("CharactersNeedsController").Add<CharactersNeedsController>();
}

}  // namespace characters
