#pragma once
// The reward book of every building: which reward each building gives next and the only place
// that unlocks and takes rewards in the saved book. One for the whole run; its place in each
// book is found once at start and then moved on by its own unlocks.
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "economy/rewards/building_rewards.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "foundation/names.h"
#include "foundation/save/rewards_data.h"

namespace foundation {
class SaveSystem;
}

namespace economy {

class RewardManager : public engine::Component {
 public:
  /// The books from the designer folder.
  RewardManager();
  explicit RewardManager(std::vector<std::shared_ptr<BuildingRewards>> books);

  void Construct(foundation::SaveSystem& saveSystem);

  // Queries.
  BuildingRewards* GetBuildingRewards(foundation::BuildingName building);
  std::string GetBuildingBigSprite(foundation::BuildingName building);
  GameReward* GetGameReward(foundation::BuildingName building, const std::string& id);
  /// The saved entry, or an unsaved not-received one.
  foundation::RewardData GetRewardData(foundation::BuildingName building, const std::string& id);
  std::vector<foundation::RewardsOfBuilding> GetAllRewardDatasByState(foundation::RewardState state);
  GroupRewards* CurrentGroup(foundation::BuildingName building);
  GameReward* GetNextReward(foundation::BuildingName building);
  bool IsBuildingOpen(foundation::BuildingName building) const;
  /// The building after this one in the opening order; UNDEFINED when there is none.
  foundation::BuildingName NextBuilding(foundation::BuildingName current);
  bool IsNextBuildingOpen(foundation::BuildingName current);
  bool IsNextRewardEligableByAd(foundation::BuildingName building);
  GameReward* GetGroupRewardIfElligable(foundation::BuildingName building, const std::string& id);
  std::vector<foundation::BuildingName> GetOpenedBuildings() const;
  foundation::BuildingName GetRandomBuildingForReward();

  // Changes; each writes the saved book when it succeeds, but the gift's.
  GameReward* UnlockNextReward(foundation::BuildingName building, foundation::RevicedByType by);
  bool UnlockReward(foundation::BuildingName building, GameReward& reward, foundation::RevicedByType by);
  GameReward* UnlockAndTakeNextReward(foundation::BuildingName building, foundation::RevicedByType by);
  bool UnlockAndTakeReward(foundation::BuildingName building, GameReward& reward, foundation::RevicedByType by);
  bool TakeReward(foundation::BuildingName building, GameReward& reward);
  bool TakeReward(foundation::BuildingName building, const std::string& id);
  /// Saved as taken at once; written with the next save of the book.
  void UnlockAndTakeGiftReward(foundation::BuildingName building, GameReward& gift);

  std::span<const std::shared_ptr<BuildingRewards>> BuildingRewardsReadOnly() const { return buildingsRewards; }
  int NumberOfUnlockedRewards() const;

  engine::Event<GroupRewards&> OnGroupRewardsCompleted;

 private:
  void OnSceneStart() override;
  void SetupBuildingsOrder();
  void SetupCurrentGroupAndNextReward();
  void MoveToNextReward(foundation::BuildingName building);
  void MoveToNextGroup(foundation::BuildingName building, GroupRewards& group);

  std::vector<std::shared_ptr<BuildingRewards>> buildingsRewards;
  engine::Ref<foundation::SaveSystem> saveSystem;
  std::map<foundation::BuildingName, GroupRewards*> currentGroups;
  std::map<foundation::BuildingName, GameReward*> nextRewards;
};

}  // namespace economy
