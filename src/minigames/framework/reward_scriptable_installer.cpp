/*
 * Reads the table of shot and coin rows from JSON, hands it to a container and looks up the coins
 * for a given shot count.
 */
#include "minigames/framework/reward_scriptable_installer.h"

#include "engine/core/container.h"
#include "minigames/framework/designer_data.h"

namespace minigames {

std::optional<int> CoinsForShot(const std::vector<Reward>& rewards, int shots) {
  // Only an exact match counts, and the first of duplicate rows wins: with rows for 1 and 2,
  // asking for 3 gives none, not the coins of row 2.
  for (const Reward& r : rewards)
    if (r.shot == shots) return r.coins;
  engine::log::Warning("No reward for shot {}", shots);
  return std::nullopt;
}

RewardScriptableInstaller RewardScriptableInstaller::Load(std::string_view path) {
  RewardScriptableInstaller out;
  auto j = designer_data::Read(path);
  if (!j) return out;
  try {
    for (const auto& row : j->at("reward")) out.reward.push_back({row.at("shot").get<int>(), row.at("coins").get<int>()});
  } catch (const std::exception& e) {
    engine::log::Error("designer data {} does not read: {}", path, e.what());
    // A bad row throws after earlier ones were added, so the partial table is dropped.
    out.reward.clear();
  }
  return out;
}

void RewardScriptableInstaller::InstallBindings(engine::Container& container) { container.BindInstance(reward); }

}  // namespace minigames
