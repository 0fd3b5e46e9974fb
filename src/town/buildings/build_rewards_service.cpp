/*
 * Switches on, for each id given, the first decoration in the list that carries it.
 */
#include "town/buildings/build_rewards_service.h"

namespace town {

void BuildRewardsService::InitBuildRewards(const std::vector<std::string>& ids) {
  for (const std::string& id : ids) {
    for (const engine::Ref<BuildReward>& reward : settings.rewardList) {
      if (reward && reward->GetRewardId() == id) {
        reward->SetActive(true);
        break;
      }
    }
  }
}

}  // namespace town
