#pragma once
// The reward book of each building: which of its rewards the child has unlocked and which are
// already out in the town. The book's rules belong to the economy. Saved under "RewardsSaver".
#include <string>
#include <vector>

#include "foundation/names.h"

namespace foundation {

struct RewardData {
  std::string rewardId;
  RewardState rewardState = RewardState::UNLOCKED;
  RevicedByType revicedBy = RevicedByType::Undifiened;

  template <class V>
  void Fields(V& v) {
    v("rewardId", rewardId);
    v("rewardState", rewardState);
    v("revicedBy", revicedBy);
  }
  bool operator==(const RewardData&) const = default;
};

/// Rewards picked out of the book; they point at the record's own entries, valid until its lists change.
struct RewardsOfBuilding {
  BuildingName buildingName = BuildingName::UNDEFINED;
  std::vector<RewardData*> buildingRewards;
};

struct BuildingRewardData {
  BuildingName buildingName = BuildingName::UNDEFINED;
  std::vector<RewardData> buildingRewards;

  RewardData* GetRewardsData(const std::string& id);
  std::vector<RewardData*> GetRewardsByState(RewardState state);

  template <class V>
  void Fields(V& v) {
    v("buildingName", buildingName);
    v("buildingRewards", buildingRewards);
  }
};

class RewardsData {
 public:
  BuildingRewardData* GetBuildingRewardData(BuildingName building);
  RewardData* GetRewardsData(BuildingName building, const std::string& id);
  RewardData* GetUnlockedReward(BuildingName building, const std::string& id) { return GetRewardsData(building, id); }
  /// `NOT_RECEIVED` when the building or the reward has no entry.
  RewardState GetRewardState(BuildingName building, const std::string& id);
  /// Adds the reward as unlocked; refused (false, an error in the log) when it is in the book already.
  bool UnlockReward(BuildingName building, const std::string& id, RevicedByType by);
  /// Marks an unlocked reward as taken; refused for a reward not unlocked or already taken.
  bool TakeReward(BuildingName building, const std::string& id);
  bool UnlockAndTakeReward(BuildingName building, const std::string& id, RevicedByType by);
  /// Per building, in saved order, the rewards in that state; buildings without one are left out.
  std::vector<RewardsOfBuilding> GetAllRewardsByState(RewardState state);

  template <class V>
  void Fields(V& v) {
    v("buildingRewardDatas", buildingRewardDatas);
    v("numberOfUnlocked", numberOfUnlocked);
    v("numberOfTaken", numberOfTaken);
  }

  std::vector<BuildingRewardData> buildingRewardDatas;
  /// Unlocked and not yet taken.
  int numberOfUnlocked = 0;
  int numberOfTaken = 0;
};

}  // namespace foundation
