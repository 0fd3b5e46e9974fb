#pragma once
// The coins a shot earns in the ball games: a row per count of good shots so far, from the data.
#include <optional>
#include <string_view>
#include <vector>

namespace engine {
class Container;
}

namespace minigames {

struct Reward {
  int shot = 0;
  int coins = 0;
};

/// The coins of the next good shot after `shots` of them; none (and a log line) without a row.
std::optional<int> CoinsForShot(const std::vector<Reward>& rewards, int shots);

class RewardScriptableInstaller {
 public:
  static constexpr const char* kFile = "data/minigames/shot_rewards.json";

  RewardScriptableInstaller() = default;
  explicit RewardScriptableInstaller(std::vector<Reward> reward) : reward(std::move(reward)) {}
  /// The designer's table; empty (logged) when the file is missing or unreadable.
  static RewardScriptableInstaller Load(std::string_view path = kFile);

  void InstallBindings(engine::Container& container);

  std::vector<Reward> reward;
};

}  // namespace minigames
