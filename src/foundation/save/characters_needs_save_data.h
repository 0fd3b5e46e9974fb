#pragma once
// The saved side of the friends' needs: for each friend how full each need is, which need it asks
// for now, and the rotating orders in which it picks the next need and the next place to play.
// Saved under "CharacterNeedsSaver".
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "foundation/names.h"
#include "foundation/save/enum_map.h"

namespace foundation {

/// One friend's needs.
struct CharacterNeedsData {
  /// Depleted needs are chosen in this order; the chosen one moves to the end.
  std::vector<CharacterNeedType> needsPrioritizationQueue;
  /// Words of interactions and buildings in the order the friend prefers them; the chosen one moves to the end.
  std::vector<std::string> interactionsPrioritizationQueue;
  /// 0 is empty, 1 is full.
  EnumMap<CharacterNeedType, float> data;
  /// `Joy`: the friend asks for nothing.
  CharacterNeedType currentNeededType = CharacterNeedType::Joy;

  template <class V>
  void Fields(V& v) {
    v("needsPrioritizationQueue", needsPrioritizationQueue);
    v("interactionsPrioritizationQueue", interactionsPrioritizationQueue);
    v("data", data);
    v("currentNeededType", currentNeededType);
  }
};

class CharactersNeedsSaveData {
 public:
  /// The friends that have needs, in the order of a new record.
  static constexpr CharactersName kNeedyFriends[] = {
      CharactersName::Torvik,  CharactersName::Tibbet,  CharactersName::Dunmo,
      CharactersName::Jelvy,   CharactersName::Dabbit,  CharactersName::Grizzet,
      CharactersName::Fennaby, CharactersName::Lunabel, CharactersName::Scowlox,
  };
  /// Three things in the apartment, then the buildings with games.
  static inline const std::vector<std::string> kInteractionWords = {
      "puff", "stereo", "trampoline", "Pizza", "Basketball", "FireStation",
      "Garage", "ArtSchool", "Farm", "Playground", "Soccer", "Vet",
  };

  /// A new record: every friend full in every need, asking for nothing, with its own shuffled orders.
  CharactersNeedsSaveData();

  /// The stored value; 0 (and an error in the log) for a friend without needs.
  float GetCharacterNeedValue(CharactersName name, CharacterNeedType need);
  /// Stores the value kept within [0, 1]; the record's time is not stamped.
  void SetCharacterNeedValue(CharactersName name, CharacterNeedType need, float value);
  /// Stamps the time, adds the delta kept within [0, 1] and gives the stored value (0 without an entry).
  float ChangeCharacterNeedValue(CharactersName name, CharacterNeedType need, float delta);
  /// The friend's whole table; all needs full for a friend without needs.
  EnumMap<CharacterNeedType, float> GetAllCharacterNeedValues(CharactersName name);
  /// The need the friend asks for among the depleted ones it is offered (`Joy` when none).
  CharacterNeedType GetCurrentRequiredNeed(CharactersName name, const std::vector<CharacterNeedType>& requested);
  /// Those of `required` that match the friend's most preferred word, else one drawn at random.
  std::vector<std::string> GetCurrentPritorizedInteractions(CharactersName name, const std::vector<std::string>& required);
  void SetCharacterFree(CharactersName name);
  CharacterNeedType GetCharacterCurrentNeed(CharactersName name);

  template <class V>
  void Fields(V& v) {
    v("lastOnlineTime", lastOnlineTime);
    v("charactersData", charactersData);
  }

  /// When the record was last stamped; the time away from the game is measured from it.
  engine::DateTime lastOnlineTime;
  EnumMap<CharactersName, CharacterNeedsData> charactersData;

 private:
  CharacterNeedsData* GetCharacterNeedData(CharactersName name);
  void Stamp() { lastOnlineTime = engine::Time::Now(); }
};

}  // namespace foundation
