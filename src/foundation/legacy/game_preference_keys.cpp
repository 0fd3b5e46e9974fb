/*
 * Generates getter and setter pairs over the preference store, using a macro for the text records.
 */
#include "foundation/legacy/game_preference_keys.h"

#include "engine/storage/prefs.h"

namespace foundation {

// #name turns the method's name into the storage key, so renaming a method also changes its key
// and leaves text saved under the old one unread.
#define FOUNDATION_TEXT_KEY(name)                                                          \
  std::string GamePreferenceKeys::name() { return engine::Prefs::GetString(#name); }       \
  void GamePreferenceKeys::name(std::string_view text) { engine::Prefs::SetString(#name, text); }

FOUNDATION_TEXT_KEY(UserSaver)
FOUNDATION_TEXT_KEY(BuildingsSaver)
FOUNDATION_TEXT_KEY(CarsSaver)
FOUNDATION_TEXT_KEY(RewardsSaver)
FOUNDATION_TEXT_KEY(ScoreSaver)
FOUNDATION_TEXT_KEY(InteractionSaver)
FOUNDATION_TEXT_KEY(CharacterNeedsSaver)

#undef FOUNDATION_TEXT_KEY

int GamePreferenceKeys::LastBuildingName() { return engine::Prefs::GetInt("LastBuildingName", -1); }

void GamePreferenceKeys::LastBuildingName(int building) { engine::Prefs::SetInt("LastBuildingName", building); }

}  // namespace foundation
