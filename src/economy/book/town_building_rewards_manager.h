#pragma once
// The town's side of the reward book: it shows the decorations already won next to their
// buildings, opens the book when the games unlocked new ones, and plays each delivery from the
// book to the street (and, for a finished group, its gift through the town's gift box).
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "economy/book/town_reward.h"
#include "economy/rewards/building_rewards.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "foundation/names.h"
#include "foundation/save/save_system.h"

namespace town {
class CameraController;
class GameBuilding;
}  // namespace town

namespace economy {

class GiftBoxAnimationControl;
class RewardBookController;

class TownBuildingRewardsManager : public engine::Component {
 public:
  static constexpr float kOpenBookDelay = 0.5f;
  static constexpr float kCellToMiddleSeconds = 0.5f;
  static constexpr float kCellGrowScale = 2.0f;
  static constexpr float kCameraStartDelay = 1.0f;
  static constexpr float kCameraSeconds = 0.75f;
  static constexpr float kCellShrinkSeconds = 0.74f;
  static constexpr float kCellFlySeconds = 0.75f;
  static constexpr float kPopSeconds = 1.0f;
  static constexpr float kGiftDelay = 0.5f;
  static constexpr float kArcHalfSeconds = 0.5f;
  static constexpr float kArcSideSeconds = 1.01f;
  static constexpr float kBoxOpenDelay = 1.0f;
  static constexpr float kPlaceholderFlySeconds = 0.75f;
  static constexpr float kPlaceholderHalfSeconds = 0.76f;
  static constexpr float kPlaceholderFullSeconds = 0.5f;

  struct Settings {
    std::vector<engine::Ref<town::GameBuilding>> gameBuildings{};
    engine::Ref<RewardBookController> rewardBook{};
    engine::Ref<town::CameraController> cameraController{};
    /// The town's gift box, hidden but while a gift is delivered.
    engine::Ref<GiftBoxAnimationControl> giftBoxAnimationControl{};
    /// Carries a revealed gift from the box to its decoration; hidden.
    engine::Ref<engine::Object> giftPrizePlaceHolder{};
  };

  TownBuildingRewardsManager() = default;
  explicit TownBuildingRewardsManager(Settings settings) : settings(std::move(settings)) {}
  void Construct(foundation::SaveSystem& saveSystem);

  /// The manager of the running town; null (and an error) when there is none.
  static TownBuildingRewardsManager* Instance();

  void InitRewards();
  /// Delivers a reward just taken in the book to its decoration; onComplete when it stands.
  void ActiviateReward(foundation::BuildingName building, const std::string& id, engine::Object& rewardBookReward,
                       std::function<void()> onComplete, engine::Object* giftboxReward, GameReward* groupReward);

  /// The decoration of a reward, or null.
  TownReward* Find(foundation::BuildingName building, const std::string& id) const;

 private:
  void OnCreated() override;
  void OnSceneStart() override;
  void OnDestroyed() override;

  /// The finished group's gift, from the book's gift box to its own decoration.
  void DeliverGift(foundation::BuildingName building, engine::Object& giftboxReward, GameReward gift,
                   std::function<void()> onComplete);
  /// The revealed gift, from the open box to its decoration, which then stands.
  void CarryGift(engine::Ref<GiftBoxAnimationControl> box, engine::Ref<TownReward> target, const GameReward& gift,
                 std::function<void()> onComplete);

  Settings settings;
  engine::Ref<foundation::SaveSystem> saveSystem;
  std::map<foundation::BuildingName, std::map<std::string, engine::Ref<TownReward>>> rewards;
};

}  // namespace economy
