/*
 * Reads the mover table from designer data and hands out rows by difficulty index. Loading is all
 * or nothing: one bad row empties the whole table, and callers then get no settings from
 * GetSettings.
 */
#include "minigames/framework/ai_goal_keeper_settings.h"

#include <algorithm>

#include "minigames/framework/designer_data.h"

namespace minigames {

AIGoalKeeperSettings AIGoalKeeperSettings::Load(std::string_view path) {
  AIGoalKeeperSettings out;
  auto j = designer_data::Read(path);
  if (!j) return out;
  try {
    for (const auto& row : j->at("settingsList")) {
      AISettings s{row.at("minX").get<float>(), row.at("maxX").get<float>(), row.at("velocity").get<float>(),
                   row.at("deltaX").get<float>()};
      // A mover without speed would never reach its next point.
      if (!(s.velocity > 0.0f)) throw std::runtime_error("a row's velocity is not above 0");
      out.settingsList.push_back(s);
    }
  } catch (const std::exception& e) {
    engine::log::Error("designer data {} does not read: {}", path, e.what());
    // Rows read before the bad one are dropped too, so a shortened table never passes for the full
    // one.
    out.settingsList.clear();
  }
  if (out.settingsList.empty()) engine::log::Error("designer data {} has no mover row", path);
  return out;
}

std::optional<AISettings> AIGoalKeeperSettings::GetSettings(int index) const {
  if (settingsList.empty()) {
    engine::log::Warning("The mover table is empty");
    return std::nullopt;
  }
  // With five rows, index 7 gives row 4 and index -1 gives row 0. The empty case must be handled
  // first, as the upper bound would otherwise be -1.
  return settingsList[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(settingsList.size()) - 1))];
}

}  // namespace minigames
