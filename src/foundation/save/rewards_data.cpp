/*
 * Keeps a book of rewards for each building as nested lists, searched from the front, and moves a
 * reward from absent to unlocked to taken. Lookups return pointers into those lists, or null when
 * nothing matches, so state changes are made on the stored entries themselves. Unlocking adds an
 * entry and taking advances it, and the two running counters change only once the checks have
 * passed. Nothing here writes to storage; that is left to the caller.
 */
#include "foundation/save/rewards_data.h"

#include <algorithm>

#include "engine/core/log.h"

namespace foundation {

// Use the pointer before the next UnlockReward for this building, which may move the vector's
// elements.
RewardData* BuildingRewardData::GetRewardsData(const std::string& id) {
  auto it = std::ranges::find(buildingRewards, id, &RewardData::rewardId);
  return it == buildingRewards.end() ? nullptr : &*it;
}

std::vector<RewardData*> BuildingRewardData::GetRewardsByState(RewardState state) {
  std::vector<RewardData*> out;
  for (RewardData& r : buildingRewards)
    if (r.rewardState == state) out.push_back(&r);
  return out;
}

BuildingRewardData* RewardsData::GetBuildingRewardData(BuildingName building) {
  auto it = std::ranges::find(buildingRewardDatas, building, &BuildingRewardData::buildingName);
  return it == buildingRewardDatas.end() ? nullptr : &*it;
}

RewardData* RewardsData::GetRewardsData(BuildingName building, const std::string& id) {
  BuildingRewardData* entry = GetBuildingRewardData(building);
  return entry ? entry->GetRewardsData(id) : nullptr;
}

RewardState RewardsData::GetRewardState(BuildingName building, const std::string& id) {
  RewardData* reward = GetRewardsData(building, id);
  return reward ? reward->rewardState : RewardState::NOT_RECEIVED;
}

bool RewardsData::UnlockReward(BuildingName building, const std::string& id, RevicedByType by) {
  BuildingRewardData* entry = GetBuildingRewardData(building);
  // A building gets its entry on its first unlock. The new reward list is empty, so the check
  // below finds nothing and the reward is added.
  if (!entry) entry = &buildingRewardDatas.emplace_back(BuildingRewardData{building, {}});
  if (RewardData* reward = entry->GetRewardsData(id)) {
    switch (reward->rewardState) {
      case RewardState::UNLOCKED:
        engine::log::Error("the reward with Id {} you are trying to unlock is already UNLOCKED!", id);
        break;
      case RewardState::TAKEN:
        engine::log::Error("the reward with Id {} you are trying to unlock is already UNLOCKED AND TAKEN!", id);
        break;
      default:
        engine::log::Error("Something very wrong happened and I don't know how and why :_(");
        break;
    }
    return false;
  }
  entry->buildingRewards.push_back(RewardData{id, RewardState::UNLOCKED, by});
  ++numberOfUnlocked;
  return true;
}

bool RewardsData::TakeReward(BuildingName building, const std::string& id) {
  RewardData* reward = GetRewardsData(building, id);
  if (!reward) {
    engine::log::Error(
        "Can't take a reward if it's not unlocked first, try unlocking the reward first or calling "
        "UnlockAndTakeReward() instead");
    return false;
  }
  if (reward->rewardState == RewardState::TAKEN) {
    engine::log::Error("the reward with id {} is Already Taken!", id);
    return false;
  }
  reward->rewardState = RewardState::TAKEN;
  // The reward moves from one count to the other, so their sum stays the same: one unlock from an
  // empty book gives 1 and 0, taking it gives 0 and 1.
  --numberOfUnlocked;
  ++numberOfTaken;
  return true;
}

bool RewardsData::UnlockAndTakeReward(BuildingName building, const std::string& id, RevicedByType by) {
  // A refused unlock stops here, so a reward that is already unlocked is not taken by this call.
  return UnlockReward(building, id, by) && TakeReward(building, id);
}

std::vector<RewardsOfBuilding> RewardsData::GetAllRewardsByState(RewardState state) {
  std::vector<RewardsOfBuilding> out;
  for (BuildingRewardData& entry : buildingRewardDatas) {
    auto rewards = entry.GetRewardsByState(state);
    // Only the list of pointers is moved; the rewards stay in the record.
    if (!rewards.empty()) out.push_back(RewardsOfBuilding{entry.buildingName, std::move(rewards)});
  }
  return out;
}

}  // namespace foundation
