#pragma once
// How many times any one hint may show, the same for every scene; read from the game's data.
#include <string_view>

#include "engine/core/object.h"

namespace minigames {

class HelperSettingsData : public engine::Component {
 public:
  static constexpr const char* kFile = "data/minigames/helper_settings.json";

  HelperSettingsData() = default;
  explicit HelperSettingsData(int maxHintTimes) : maxHintTimes(maxHintTimes) {}
  /// The designer's value; 2 when the file is missing or unreadable.
  static HelperSettingsData Load(std::string_view path = kFile);

  int maxHintTimes = 2;
};

}  // namespace minigames
