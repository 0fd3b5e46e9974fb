/*
 * Reads the per-friend need factors from JSON and looks them up by friend and then by need. Both
 * lookups return pointers into the loaded vectors, so a result must not be kept once those vectors
 * change.
 */
#include "characters/needs/character_needs_configrations.h"

#include "characters/needs/need_reading.h"

namespace characters {

const NeedChangeFactor* CharacterNeedsChangeFactors::Factor(CharacterNeedType need) const {
  for (const NeedChangeFactor& f : characterNeedFactors)
    if (f.changeOn == need) return &f;
  return nullptr;
}

// The quoted names are the keys looked up in the data, so a spelling such as maxmumAllowedValue
// has to match the file exactly.
void ReadRecord(const foundation::json_reading::Json& j, NeedChangeFactor& f) {
  using foundation::json_reading::Field;
  Field(j, "changeOn", f.changeOn);
  Field(j, "changeMultiplier", f.changeMultiplier);
  Field(j, "minimumAllowedValue", f.minimumAllowedValue);
  Field(j, "maxmumAllowedValue", f.maxmumAllowedValue);
}

void ReadRecord(const foundation::json_reading::Json& j, CharacterNeedsChangeFactors& c) {
  using foundation::json_reading::Field;
  Field(j, "character", c.character);
  Field(j, "characterNeedFactors", c.characterNeedFactors);
}

CharacterNeedsConfigrations CharacterNeedsConfigrations::Load(std::string_view path) {
  return need_reading::LoadWith<CharacterNeedsConfigrations>(
      path, [](const foundation::json_reading::Json& j, CharacterNeedsConfigrations& out) {
        foundation::json_reading::Field(j, "configrations", out.configrations);
      });
}

// Each miss logs an error, so callers need only test for null and choose their own fallback.
const CharacterNeedsChangeFactors* CharacterNeedsConfigrations::CharacterChanges(CharactersName name) const {
  for (const CharacterNeedsChangeFactors& c : configrations)
    if (c.character == name) return &c;
  engine::log::Error("No Character Configration For Character {}", foundation::Name(name));
  return nullptr;
}

}  // namespace characters
