/*
 * Reads the reward books from JSON and answers lookups in them by reward id. Load reads one book
 * and LoadAll a whole folder. The id table is built on the first lookup and holds pointers into
 * groupRewards, so the group and reward vectors must not be changed after that.
 */
#include "economy/rewards/building_rewards.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/render/asset_store.h"
#include "foundation/config/json_reading.h"

namespace economy {

using foundation::json_reading::Field;
using foundation::json_reading::Json;

void ReadRecord(const Json& j, GameReward& r) {
  Field(j, "id", r.id);
  Field(j, "rewardSprite", r.rewardSprite);
  Field(j, "rewardObjectTemplate", r.rewardObjectTemplate);
}

void ReadRecord(const Json& j, GroupRewards& g) {
  Field(j, "gameRewards", g.gameRewards);
  Field(j, "groupReward", g.groupReward);
}

void ReadRecord(const Json& j, BuildingRewards& b) {
  Field(j, "buildingName", b.buildingName);
  Field(j, "buildingIcon", b.buildingIcon);
  Field(j, "buildingSpriteBig", b.buildingSpriteBig);
  Field(j, "groupRewards", b.groupRewards);
}

// For "town/bench" the id becomes "bench"; a name without a slash is used whole. The result is
// stored, so a later change of rewardSprite does not alter it.
const std::string& GameReward::Id() {
  if (id.empty() && !rewardSprite.empty()) {
    auto slash = rewardSprite.rfind('/');
    id = slash == std::string::npos ? rewardSprite : rewardSprite.substr(slash + 1);
  }
  return id;
}

// An empty group has no last reward and gives false.
bool GroupRewards::IsLastReward(std::string_view id) { return !gameRewards.empty() && gameRewards.back().Id() == id; }

BuildingRewards BuildingRewards::Load(std::string_view path) {
  return foundation::json_reading::LoadData<BuildingRewards>(path);
}

std::vector<std::shared_ptr<BuildingRewards>> BuildingRewards::LoadAll(std::string_view folder) {
  std::vector<std::string> files;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(engine::Assets().Resolve(folder), ec))
    if (entry.path().extension() == ".json") files.push_back(entry.path().filename().string());
  if (ec) engine::log::Error("The reward books in {} cannot be listed: {}", folder, ec.message());
  // Directory order is unspecified, so sorting makes the book order the same on every run.
  std::sort(files.begin(), files.end());
  std::vector<std::shared_ptr<BuildingRewards>> books;
  for (const std::string& file : files)
    books.push_back(std::make_shared<BuildingRewards>(Load(std::string(folder) + "/" + file)));
  return books;
}

const std::map<std::string, GameReward*>& BuildingRewards::GameRewards() {
  if (!gameRewards) {
    gameRewards.emplace();
    for (GroupRewards& group : groupRewards) {
      for (GameReward& reward : group.gameRewards) {
        // Derived ids can clash too: "a/bench" and "b/bench" both become "bench".
        if (!gameRewards->emplace(reward.Id(), &reward).second) {
          engine::log::Error("The reward {} of building {} is in its book twice", reward.Id(),
                             foundation::Name(buildingName));
          // The cleared table still counts as built, so the error is logged once and later lookups
          // find nothing.
          gameRewards->clear();
          return *gameRewards;
        }
      }
    }
  }
  return *gameRewards;
}

GroupRewards* BuildingRewards::GetGroupRewards(const std::string& id) {
  const auto& table = GameRewards();
  auto it = table.find(id);
  if (it == table.end()) return nullptr;
  // Compares addresses rather than ids, to find the group that holds the very object the table
  // points to.
  for (GroupRewards& group : groupRewards)
    for (GameReward& reward : group.gameRewards)
      if (&reward == it->second) return &group;
  return nullptr;
}

}  // namespace economy
