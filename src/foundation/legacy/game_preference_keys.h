#pragma once
// Typed access to the save records' texts and the last played building in the preference store.
// Nothing in the game uses it; writes are not flushed.
#include <string>
#include <string_view>

namespace foundation {

class GamePreferenceKeys {
 public:
  // Each record's text; empty when absent.
  static std::string UserSaver();
  static void UserSaver(std::string_view text);
  static std::string BuildingsSaver();
  static void BuildingsSaver(std::string_view text);
  static std::string CarsSaver();
  static void CarsSaver(std::string_view text);
  static std::string RewardsSaver();
  static void RewardsSaver(std::string_view text);
  static std::string ScoreSaver();
  static void ScoreSaver(std::string_view text);
  static std::string InteractionSaver();
  static void InteractionSaver(std::string_view text);
  static std::string CharacterNeedsSaver();
  static void CharacterNeedsSaver(std::string_view text);

  /// -1 when absent.
  static int LastBuildingName();
  static void LastBuildingName(int building);
};

}  // namespace foundation
