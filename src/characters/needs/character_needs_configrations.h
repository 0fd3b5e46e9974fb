#pragma once
// How each friend's needs respond: a multiplier on every change of a need, the level above which
// a need no longer counts as urgent, and the ceiling under which a filling interaction may start.
// Designer data, one entry per friend.
#include <string_view>
#include <vector>

#include "foundation/names.h"

namespace characters {

using foundation::CharacterNeedType;
using foundation::CharactersName;

/// How one need of one friend responds.
struct NeedChangeFactor {
  CharacterNeedType changeOn = CharacterNeedType::Joy;
  float changeMultiplier = 1.0f;
  /// Above it, a change or set of the need clears the friend's urgent need.
  float minimumAllowedValue = 0.1f;
  /// An interaction that fills the need starts only below it.
  float maxmumAllowedValue = 0.8f;
};

/// One friend's factors; the first factor for a need is the one used.
struct CharacterNeedsChangeFactors {
  CharactersName character = CharactersName::None;
  std::vector<NeedChangeFactor> characterNeedFactors;

  /// The first factor for the need; null when there is none.
  const NeedChangeFactor* Factor(CharacterNeedType need) const;
};

class CharacterNeedsConfigrations {
 public:
  static constexpr const char* kFile = "data/characters/need_factors.json";
  static CharacterNeedsConfigrations Load(std::string_view path = kFile);

  /// The first entry for the friend; null, and an error in the log, when there is none.
  const CharacterNeedsChangeFactors* CharacterChanges(CharactersName name) const;

  std::vector<CharacterNeedsChangeFactors> configrations;
};

}  // namespace characters
