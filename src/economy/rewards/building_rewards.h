#pragma once
// A building's reward book as the designer writes it: groups of street decorations, each group
// with an optional gift for finishing it.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/names.h"

namespace economy {

struct GameReward {
  /// May be left empty: the reward is then known by its picture's name.
  std::string id{};
  /// The picture in the book and in the gift box, "sheet/sprite".
  std::string rewardSprite{};
  std::string rewardObjectTemplate{};

  /// `id`, or the picture's name when `id` is empty (and then kept as `id`).
  const std::string& Id();
  const std::string& RewardSprite() const { return rewardSprite; }
};

struct GroupRewards {
  std::vector<GameReward> gameRewards{};
  /// A gift without a picture counts as no gift.
  GameReward groupReward{};

  bool IsLastReward(std::string_view id);
};

class BuildingRewards {
 public:
  static constexpr const char* kFolder = "data/economy/rewards";

  BuildingRewards() = default;
  // The id table points into the groups, so a copy builds its own.
  BuildingRewards(const BuildingRewards& o)
      : buildingName(o.buildingName), buildingIcon(o.buildingIcon), buildingSpriteBig(o.buildingSpriteBig),
        groupRewards(o.groupRewards) {}
  BuildingRewards& operator=(const BuildingRewards& o) {
    if (this != &o) {
      buildingName = o.buildingName;
      buildingIcon = o.buildingIcon;
      buildingSpriteBig = o.buildingSpriteBig;
      groupRewards = o.groupRewards;
      gameRewards.reset();
    }
    return *this;
  }
  /// The book of one building from its designer file.
  static BuildingRewards Load(std::string_view path);
  /// Every book in the folder, in file-name order.
  static std::vector<std::shared_ptr<BuildingRewards>> LoadAll(std::string_view folder = kFolder);

  /// Rewards by id over every group (gifts excluded), made on the first read. A second reward with
  /// the same id spoils the table: every lookup of this building then fails.
  const std::map<std::string, GameReward*>& GameRewards();
  /// The first group that holds the reward; null for an id the table lacks.
  GroupRewards* GetGroupRewards(const std::string& id);

  foundation::BuildingName buildingName = foundation::BuildingName::UNDEFINED;
  std::string buildingIcon{};
  std::string buildingSpriteBig{};
  std::vector<GroupRewards> groupRewards{};

 private:
  std::optional<std::map<std::string, GameReward*>> gameRewards;
};

}  // namespace economy
