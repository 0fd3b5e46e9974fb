#pragma once
// The decorations a game building earns: each is a hidden object on the building, named by the
// sprite it shows, and shown once its reward id has been won.
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace town {

class BuildReward : public engine::Component {
 public:
  explicit BuildReward(std::string id) : id(std::move(id)) {}

  const std::string& GetRewardId() const { return id; }
  void SetActive(bool active) { object().SetActive(active); }

 private:
  std::string id;
};

class BuildRewardsService : public engine::Component {
 public:
  struct Settings {
    std::vector<engine::Ref<BuildReward>> rewardList{};
  };

  explicit BuildRewardsService(Settings settings) : settings(std::move(settings)) {}

  /// Shows the decoration of each id; ids without one are skipped and nothing is hidden.
  void InitBuildRewards(const std::vector<std::string>& ids);

 private:
  Settings settings;
};

}  // namespace town
