#pragma once
// The friends' needs over time: once a second while the game runs every owned friend gets a little
// more tired and needs the toilet a little more, and at start-up the time the game was closed is
// applied at once. Interactions, mini-game stages and the testing sliders fill or set the needs.
// One instance lives for the whole run.
#include <set>
#include <string_view>
#include <vector>

#include "characters/needs/character_needs_configrations.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "foundation/names.h"
#include "foundation/save/enum_map.h"

namespace engine {
class Scene;
}
namespace foundation {
class SaveSystem;
}

namespace characters {

using NeedValues = foundation::EnumMap<CharacterNeedType, float>;

/// What a friend is up to; worked out on every question, never stored.
enum class CharacterState : int { Free = 0, InInteraction = 1, RequiringSomethingUrgent = 2 };

class CharactersNeedsController : public engine::Component {
 public:
  static constexpr const char* kRatesFile = "data/characters/need_rates.json";

  struct Settings {
    CharacterNeedsConfigrations characterStatesConfigrations;
    /// Added to each need once a second while the game runs (negative: the need empties).
    NeedValues baseInGameTimeNeedsChangeRate;
    /// Added to each need per hour the game was closed.
    NeedValues baseOutGameTimeNeedsChangeRate;
  };
  /// The designer's rates and factors from the data folder.
  static Settings LoadSettings(std::string_view ratesPath = kRatesFile,
                               std::string_view factorsPath = CharacterNeedsConfigrations::kFile);

  CharactersNeedsController() : CharactersNeedsController(LoadSettings()) {}
  explicit CharactersNeedsController(Settings settings);
  void Construct(foundation::SaveSystem& save);

  /// The friend's needs as stored; all full for an owned friend without an entry.
  NeedValues GetCharacterNeedsValues(CharactersName name);
  /// The needs at 0, in the table's order.
  std::vector<CharacterNeedType> GetCharacterDepletedNeeds(CharactersName name);
  /// The need the friend asks for now; `Joy` when nothing is empty.
  CharacterNeedType GetCurrentRequiredNeed(CharactersName name);
  CharacterState GetCurrentCharacterState(CharactersName name);

  /// One change of one need, scaled by the friend's multiplier. Not saved.
  void ChangeCharacterStateValue(CharactersName name, CharacterNeedType need, float baseChangeValue);
  /// Sets and saves the need (hunger and washing stay as they are).
  void SetCharacterNeedValue(CharactersName name, CharacterNeedType need, float value);
  /// Fills the need to the brim in memory, whatever the need. Not saved.
  void FillCharacterStateValue(CharactersName name, CharacterNeedType need);
  float CharacterMinimumAllowedValueForState(CharactersName name, CharacterNeedType need);
  float CharacterMaximumAllowedValueForState(CharactersName name, CharacterNeedType need);
  /// Whether a fill of `percantage` would carry the need past the point worth filling.
  bool DidCharacterExceedFillingThreshold(CharactersName character, CharacterNeedType needToFill, float percantage);

  /// Holds (or lets go) one friend's decay, while it is busy in an interaction.
  void PauseCharacterTimeDecrease(CharactersName character, bool pause);
  /// Holds (or lets go) every friend's decay, while a mini-game runs.
  void PauseTimeDecrease(bool pause);

  /// Applies `hours` away from the game to every free friend.
  void ApplyOutsideGameNeedsReduction(double hours);

  CharacterNeedsConfigrations characterStatesConfigrations;
  NeedValues baseInGameTimeNeedsChangeRate;
  NeedValues baseOutGameTimeNeedsChangeRate;
  std::set<CharactersName> pausedCharactersFromTimeDecrease;
  bool pauseAllCharactersTimeDecrease = false;

 private:
  void OnSceneStart() override;
  engine::Routine DecreaseEachSecond();
  /// Whether the friend has needs of its own; an owned friend without them never empties.
  bool HasNeeds(CharactersName name);

  engine::Ref<foundation::SaveSystem> saveSystem;
  /// The owned friends of the last pass, rebuilt when their number changes.
  std::vector<CharactersName> ownedNames;
};

/// The run's needs controller, on its own surviving object, with the designer's rates and factors.
CharactersNeedsController& MakeCharactersNeedsController(engine::Scene& persistent);

}  // namespace characters
