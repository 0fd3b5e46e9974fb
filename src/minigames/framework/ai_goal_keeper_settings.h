#pragma once
// The side-to-side difficulty table: how far and how fast a mover steps from side to side, a row
// per difficulty step, easiest first. The soccer keeper and defender step through it as the child
// scores; the art school's claw reads a row of its own choosing.
#include <optional>
#include <string_view>
#include <vector>

namespace minigames {

struct AISettings {
  float minX = 0.0f;
  float maxX = 0.0f;
  /// Units per second.
  float velocity = 1.0f;
  /// The smallest random step is half of it.
  float deltaX = 0.0f;
};

class AIGoalKeeperSettings {
 public:
  static constexpr const char* kFile = "data/minigames/ai_goal_keeper_settings.json";

  AIGoalKeeperSettings() = default;
  explicit AIGoalKeeperSettings(std::vector<AISettings> rows) : settingsList(std::move(rows)) {}
  /// The designer's table; empty (logged) when the file is missing, unreadable or has no usable row.
  static AIGoalKeeperSettings Load(std::string_view path = kFile);

  /// The row at `index`; past the end the last row. None (one log line) for an empty table.
  std::optional<AISettings> GetSettings(int index) const;
  bool empty() const { return settingsList.empty(); }
  size_t size() const { return settingsList.size(); }

  std::vector<AISettings> settingsList;
};

}  // namespace minigames
