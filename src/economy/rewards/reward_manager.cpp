/*
 * Tracks how far the player has come through each building's reward book. For a building it keeps
 * a position, made of the current group and the next reward, both pointing into the books.
 * OnSceneStart derives the positions from the save, so Construct must have run before it.
 * Unlocking changes the saved record first, then moves the position on, then writes the file;
 * taking a reward leaves the position alone.
 */
#include "economy/rewards/reward_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "foundation/config/app_config.h"
#include "foundation/random_extensions.h"
#include "foundation/save/save_system.h"

namespace economy {

using foundation::BuildingName;
using foundation::RewardData;
using foundation::RewardState;
using foundation::RevicedByType;

RewardManager::RewardManager() : RewardManager(BuildingRewards::LoadAll()) {}

RewardManager::RewardManager(std::vector<std::shared_ptr<BuildingRewards>> books) : buildingsRewards(std::move(books)) {}

void RewardManager::Construct(foundation::SaveSystem& save) { saveSystem = save; }

void RewardManager::OnSceneStart() {
  SetupBuildingsOrder();
  SetupCurrentGroupAndNextReward();
}

// Puts the books in the configured building order, with unlisted ones behind in their old order.
// For an order of B, A and books A, C, B the result is B, A, C. Moving the shared pointers leaves
// the books where they are in memory, so pointers into them stay good.
void RewardManager::SetupBuildingsOrder() {
  std::vector<std::shared_ptr<BuildingRewards>> ordered;
  std::vector<std::shared_ptr<BuildingRewards>> rest = buildingsRewards;
  for (BuildingName building : foundation::AppConfig::Instance().BuildingsOrder()) {
    auto it = std::find_if(rest.begin(), rest.end(), [building](const auto& b) { return b->buildingName == building; });
    if (it == rest.end()) continue;
    ordered.push_back(*it);
    rest.erase(it);
  }
  ordered.insert(ordered.end(), rest.begin(), rest.end());
  buildingsRewards = std::move(ordered);
}

// Rebuilds the positions from the save. The next reward is the first one in book order that is
// still NOT_RECEIVED, even if later ones have been received.
void RewardManager::SetupCurrentGroupAndNextReward() {
  currentGroups.clear();
  nextRewards.clear();
  for (const auto& book : buildingsRewards) {
    BuildingName building = book->buildingName;
    bool found = false;
    for (GroupRewards& group : book->groupRewards) {
      for (GameReward& reward : group.gameRewards) {
        if (saveSystem->rewardsData.GetRewardState(building, reward.Id()) == RewardState::NOT_RECEIVED) {
          nextRewards[building] = &reward;
          currentGroups[building] = &group;
          found = true;
          break;
        }
      }
      if (found) break;
    }
    // A finished book keeps its last group as the current one but has no next reward, which is how
    // callers can tell it is finished. A book without groups gets neither.
    if (!found && !book->groupRewards.empty()) currentGroups[building] = &book->groupRewards.back();
  }
}

BuildingRewards* RewardManager::GetBuildingRewards(BuildingName building) {
  for (const auto& book : buildingsRewards)
    if (book->buildingName == building) return book.get();
  engine::log::Error("No data for building {}", foundation::Name(building));
  return nullptr;
}

std::string RewardManager::GetBuildingBigSprite(BuildingName building) {
  BuildingRewards* book = GetBuildingRewards(building);
  return book ? book->buildingSpriteBig : std::string();
}

// Group gifts are not in the table, so their ids are not found here unless an ordinary reward
// shares them.
GameReward* RewardManager::GetGameReward(BuildingName building, const std::string& id) {
  BuildingRewards* book = GetBuildingRewards(building);
  if (!book) return nullptr;
  const auto& table = book->GameRewards();
  auto it = table.find(id);
  if (it == table.end()) {
    engine::log::Error("No such ad with id {} for building {} exist", id, foundation::Name(building));
    return nullptr;
  }
  return it->second;
}

// Gives a copy. For a reward the save does not know, a NOT_RECEIVED record is made up on the spot
// and is not added to the save.
RewardData RewardManager::GetRewardData(BuildingName building, const std::string& id) {
  if (RewardData* saved = saveSystem->rewardsData.GetRewardsData(building, id)) return *saved;
  return RewardData{.rewardId = id, .rewardState = RewardState::NOT_RECEIVED, .revicedBy = RevicedByType::Undifiened};
}

std::vector<foundation::RewardsOfBuilding> RewardManager::GetAllRewardDatasByState(RewardState state) {
  return saveSystem->rewardsData.GetAllRewardsByState(state);
}

GroupRewards* RewardManager::CurrentGroup(BuildingName building) {
  auto it = currentGroups.find(building);
  return it == currentGroups.end() ? nullptr : it->second;
}

GameReward* RewardManager::GetNextReward(BuildingName building) {
  auto it = nextRewards.find(building);
  return it == nextRewards.end() ? nullptr : it->second;
}

// UNDEFINED is ruled out first, so an UNDEFINED entry in the purchased list cannot count as an
// open building.
bool RewardManager::IsBuildingOpen(BuildingName building) const {
  const auto& slots = saveSystem->userData.purchasedBuildings.buildings;
  return building != BuildingName::UNDEFINED && std::find(slots.begin(), slots.end(), building) != slots.end();
}

// UNDEFINED stands for three outcomes: the current building is closed, it is missing from the
// configured order, or it is the last one. Only the last is logged as information and not as an
// error.
BuildingName RewardManager::NextBuilding(BuildingName current) {
  if (!IsBuildingOpen(current)) {
    engine::log::Error("current building isn't open to get the next building to it");
    return BuildingName::UNDEFINED;
  }
  const auto& order = foundation::AppConfig::Instance().BuildingsOrder();
  auto it = std::find(order.begin(), order.end(), current);
  if (it == order.end()) {
    engine::log::Error("the building {} is not in the buildings order and should not be open", foundation::Name(current));
    return BuildingName::UNDEFINED;
  }
  if (std::next(it) == order.end()) {
    engine::log::Info("No next building to building {}", foundation::Name(current));
    return BuildingName::UNDEFINED;
  }
  return *std::next(it);
}

// When NextBuilding gives UNDEFINED the answer is true, so the last building does not look as if
// something after it were still locked.
bool RewardManager::IsNextBuildingOpen(BuildingName current) {
  BuildingName next = NextBuilding(current);
  return next == BuildingName::UNDEFINED || IsBuildingOpen(next);
}

// Allows one advert per group, and not for the group's first reward. In a group A, B, C with B
// next, the answer is true if A was earned in the game and false if A came from an advert.
bool RewardManager::IsNextRewardEligableByAd(BuildingName building) {
  GroupRewards* group = CurrentGroup(building);
  GameReward* next = GetNextReward(building);
  if (!group || !next || group->gameRewards.empty() || &group->gameRewards.front() == next) return false;
  for (GameReward& reward : group->gameRewards) {
    const RewardData* saved = saveSystem->rewardsData.GetRewardsData(building, reward.Id());
    if (saved && saved->revicedBy == RevicedByType::Ad) return false;
  }
  return true;
}

// Goes by position alone: the id must be the last in its group, and whether it has been received
// is not checked. The gift is returned even when it has no picture, so the caller has to test for
// that.
GameReward* RewardManager::GetGroupRewardIfElligable(BuildingName building, const std::string& id) {
  BuildingRewards* book = GetBuildingRewards(building);
  if (!book) return nullptr;
  GroupRewards* group = book->GetGroupRewards(id);
  if (!group || !group->IsLastReward(id)) return nullptr;
  return &group->groupReward;
}

// Follows the order of the books; an open building without a book is left out.
std::vector<BuildingName> RewardManager::GetOpenedBuildings() const {
  std::vector<BuildingName> opened;
  for (const auto& book : buildingsRewards)
    if (IsBuildingOpen(book->buildingName)) opened.push_back(book->buildingName);
  return opened;
}

BuildingName RewardManager::GetRandomBuildingForReward() {
  std::vector<BuildingName> opened = GetOpenedBuildings();
  if (opened.empty()) {
    engine::log::Info("No opened buildings yet!");
    return BuildingName::UNDEFINED;
  }
  // Shuffling and then taking the first building with a reward left makes a random choice among
  // those that still have one.
  foundation::RandomExtensions::Shuffle(opened);
  for (BuildingName building : opened)
    if (GetNextReward(building)) return building;
  engine::log::Info("All opened buildings rewards are took");
  return BuildingName::UNDEFINED;
}

GameReward* RewardManager::UnlockNextReward(BuildingName building, RevicedByType by) {
  GameReward* next = GetNextReward(building);
  if (!next) {
    engine::log::Error("No Next Reward to unlock!!");
    return nullptr;
  }
  // The pointer was fetched beforehand because UnlockReward moves the position on, after which
  // GetNextReward would give a different reward.
  return UnlockReward(building, *next, by) ? next : nullptr;
}

// If the record refuses the unlock, the position and the file stay untouched. The step forward
// starts from the stored next reward and not from the one passed in, so the two must be the same
// for the position to follow the record.
bool RewardManager::UnlockReward(BuildingName building, GameReward& reward, RevicedByType by) {
  if (!saveSystem->rewardsData.UnlockReward(building, reward.Id(), by)) return false;
  // Moving on may raise OnGroupRewardsCompleted, so it comes before the save: whatever a listener
  // adds to the record during the event, such as a group gift, goes into the same write.
  MoveToNextReward(building);
  saveSystem->SaveRewardsData();
  return true;
}

GameReward* RewardManager::UnlockAndTakeNextReward(BuildingName building, RevicedByType by) {
  GameReward* next = GetNextReward(building);
  if (!next) {
    engine::log::Error("No Next Reward to unlock!!");
    return nullptr;
  }
  return UnlockAndTakeReward(building, *next, by) ? next : nullptr;
}

// Both steps must succeed before the position moves and the file is written, and the unlock comes
// first because taking follows on from it.
bool RewardManager::UnlockAndTakeReward(BuildingName building, GameReward& reward, RevicedByType by) {
  if (!saveSystem->rewardsData.UnlockReward(building, reward.Id(), by)) return false;
  if (!saveSystem->rewardsData.TakeReward(building, reward.Id())) return false;
  MoveToNextReward(building);
  saveSystem->SaveRewardsData();
  return true;
}

bool RewardManager::TakeReward(BuildingName building, GameReward& reward) {
  if (!saveSystem->rewardsData.TakeReward(building, reward.Id())) return false;
  saveSystem->SaveRewardsData();
  return true;
}

// An unknown id is logged twice, once by GetGameReward with the cause and once here.
bool RewardManager::TakeReward(BuildingName building, const std::string& id) {
  GameReward* reward = GetGameReward(building, id);
  if (!reward) {
    engine::log::Error("Reward with id {} For building {} does not exist", id, foundation::Name(building));
    return false;
  }
  return TakeReward(building, *reward);
}

// A gift lies outside the run of rewards, so no position moves. Nothing is written here either;
// the change reaches the file with the next SaveRewardsData, which the caller has to see to.
void RewardManager::UnlockAndTakeGiftReward(BuildingName building, GameReward& gift) {
  if (saveSystem->rewardsData.UnlockReward(building, gift.Id(), RevicedByType::In_game))
    saveSystem->rewardsData.TakeReward(building, gift.Id());
}

int RewardManager::NumberOfUnlockedRewards() const { return saveSystem->rewardsData.numberOfUnlocked; }

// Steps from the stored next reward to the one after it. In a group of three with index 1 next, i
// + 1 is 2 and index 2 becomes next; from there i + 1 is 3, the group's size, and MoveToNextGroup
// takes over. Without a next reward there is nothing to do.
void RewardManager::MoveToNextReward(BuildingName building) {
  GroupRewards* group = CurrentGroup(building);
  if (!group) {
    engine::log::Error("No current group for building {}", foundation::Name(building));
    return;
  }
  GameReward* next = GetNextReward(building);
  if (!next) return;
  int i = -1;
  // Found by address, since the next reward points into this very vector.
  for (size_t k = 0; k < group->gameRewards.size(); ++k)
    if (&group->gameRewards[k] == next) i = static_cast<int>(k);
  if (i < 0) engine::log::Error("Something very bad happened when moving to next reward");
  if (static_cast<size_t>(i + 1) == group->gameRewards.size()) {
    MoveToNextGroup(building, *group);
  } else {
    nextRewards[building] = &group->gameRewards[static_cast<size_t>(i + 1)];
  }
}

void RewardManager::MoveToNextGroup(BuildingName building, GroupRewards& group) {
  BuildingRewards* book = GetBuildingRewards(building);
  if (!book) return;
  auto& groups = book->groupRewards;
  auto it = std::find_if(groups.begin(), groups.end(), [&group](const GroupRewards& g) { return &g == &group; });
  if (it == groups.end()) {
    engine::log::Error("Something very bad happened when moving to next Group");
    return;
  }
  size_t g = static_cast<size_t>(it - groups.begin());
  // Raised before the position changes, so a listener that asks for CurrentGroup or GetNextReward
  // still gets the finished group and its last reward.
  OnGroupRewardsCompleted(group);
  engine::log::Info("Group {} in Building {} Finished", g + 1, foundation::Name(building));
  if (g + 1 < groups.size()) {
    currentGroups[building] = &groups[g + 1];
    if (!groups[g + 1].gameRewards.empty()) {
      nextRewards[building] = &groups[g + 1].gameRewards.front();
      return;
    }
    engine::log::Error("theres no rewards in group number {} in building {}", g + 1, foundation::Name(building));
  } else {
    engine::log::Info("No rewards left for building {}", foundation::Name(building));
  }
  // Reached at the end of the book or when the following group is empty. Erasing the entry makes
  // GetNextReward give null; otherwise the reward just unlocked would still be offered as next.
  nextRewards.erase(building);
}

}  // namespace economy
