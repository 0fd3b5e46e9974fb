#pragma once
// The reward book: a popup in the town with a tab for every mini-game building and, on its page,
// the building's reward groups with their cells and the group's gift. It shows what the child has
// won, takes the rewards the games unlocked (closing for each while the town delivers it to the
// street), and offers the next reward for a rewarded advert.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "economy/book/building_tab.h"
#include "economy/book/reward_item.h"
#include "economy/rewards/reward_manager.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/core/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "foundation/audio/audio_service.h"
#include "foundation/names.h"
#include "foundation/save/rewards_data.h"
#include "foundation/save/save_system.h"
#include "foundation/services/ads_service.h"

namespace town {
class CameraController;
class GameCurrencyPanel;
}  // namespace town

namespace economy {

class RewardBookController : public engine::Component {
 public:
  /// The name of a group row's child that holds the group's gift.
  static constexpr const char* kGiftName = "Gift";
  /// A hidden book keeps its object on, this faint.
  static constexpr float kHiddenAlpha = 0.000001f;
  static constexpr float kShownAlpha = 0.1f;
  static constexpr float kFadeSeconds = 0.1f;
  static constexpr float kScrollSeconds = 1.0f;
  static constexpr float kTabScrollDelay = 0.5f;
  static constexpr float kTakeScrollDelay = 0.2f;
  static constexpr float kShadowDelay = 0.5f;
  static constexpr float kShadowSeconds = 1.0f;
  static constexpr float kAfterShadow = 0.5f;
  static constexpr float kGiftRiseSeconds = 1.0f;
  static constexpr float kGiftSlideSeconds = 1.5f;
  static constexpr float kAfterGift = 0.2f;
  static constexpr float kAfterDelivery = 0.5f;

  struct Settings {
    /// The scroll view's content: the page's group rows go under it.
    engine::Ref<engine::RectTransform> groupRewardsParent{};
    engine::Ref<engine::Object> buildingTabsParent{};
    /// Where a cell and its group's gift wait while the book is closed for a delivery.
    engine::Ref<engine::RectTransform> giftPositionWhenTaking{};
    /// The top of the gift's arc into the town's gift box.
    engine::Ref<engine::RectTransform> giftCurvePositionWhenGoingToBox{};
    engine::Ref<engine::ScrollView> scroll{};
    engine::Ref<engine::CanvasGroup> canvasGroup{};
    engine::Ref<town::GameCurrencyPanel> gameControlsPanel{};
    /// Looked up in the scene when not set.
    engine::Ref<town::CameraController> cameraController{};
    /// A group row; it has a child named "Gift".
    engine::Template rewardGroupTemplate{};
    /// A cell with a RewardItem.
    engine::Template rewardCellTemplate{};
    /// A tab with a BuildingTab.
    engine::Template buildingTabTemplate{};
    /// The watch-an-advert button; its click is set by the book.
    engine::Template watchAdButtonTemplate{};
    /// Played as a reward leaves the book.
    std::string rewardRecived{};
    /// Testing switches, cleared unless the game runs in testing mode.
    bool skipAd = false;
    bool allowWatchAdForAll = false;
  };

  RewardBookController() = default;
  explicit RewardBookController(Settings settings) : settings(std::move(settings)) {}
  void Construct(foundation::AudioService& audioService, RewardManager& rewardManager, foundation::AdsService& adsService,
                 foundation::SaveSystem& saveSystem);

  /// Fades the book in or out over `time` seconds; asked to show while shown, it does nothing.
  void SetActive(bool active, float time, bool scrollToCurrent, std::function<void()> onComplete = {});
  void ToggleActive();
  bool HasUnlockedReward() const;

  engine::Routine TakeUnlockedRewards(std::vector<foundation::RewardsOfBuilding> list);
  engine::Routine NormalRewardTakeFlow(foundation::BuildingName building, std::string rewardId,
                                       std::function<void()> onComplete, GameReward* giftReward);

  void Init();
  void InstansiateBuildingTab(foundation::BuildingName name, const std::string& icon);
  void CreateBuildingRewardGroups(BuildingRewards& asset);
  void CreateGameRewards(GroupRewards& group, engine::Object& groupObject);
  void CreateWatchAdButton(GameReward* reward, RewardItem& cell, bool setParent);
  void ClearPage();
  void SwitchToBuilding(foundation::BuildingName building);
  void ScrollToGroup(GroupRewards* group, std::function<void()> onComplete);
  void ScrollToGroup(engine::Object& groupObject, std::function<void()> onComplete);
  void MoveGiftToTakePosition(engine::Object& gift, std::function<void()> onComplete);
  void PlayAudio(const std::string& clip);

  void HandelBuildingTabPressed(engine::Object& tab, foundation::BuildingName building);
  void HandleRewardClicked(RewardItem& cell);
  void RewardAdWatchedHandler();

  const Settings& parts() const { return settings; }
  bool isShown() const { return shown; }
  bool initialized() const { return isInitialized; }
  foundation::BuildingName currentShownBuilding() const { return shownBuilding; }
  const std::map<std::string, engine::Ref<RewardItem>>& gameRewardsDict() const { return cells; }
  const std::map<foundation::BuildingName, engine::Ref<BuildingTab>>& buildingsTabs() const { return tabs; }
  /// The advert button on the page, or null.
  engine::Object* watchAddButton() const { return adButton.get(); }
  /// The tab row is hidden while the book takes the waiting rewards.
  bool tabsShown() const;

 private:
  void OnActivated() override;
  void OnDeactivated() override;
  void OnSceneStart() override;

  void AssignOnGiveReward(bool assign);
  town::CameraController* Camera();
  engine::Object* GroupObject(GroupRewards* group) const;
  void PlaceAdButtonAfterTake();
  BuildingTab::TabState OwnedState(foundation::BuildingName name) const;

  Settings settings;
  engine::Ref<foundation::AudioService> audioService;
  engine::Ref<RewardManager> rewardManager;
  engine::Ref<foundation::AdsService> adsService;
  engine::Ref<foundation::SaveSystem> saveSystem;

  bool watchAdsButtonPlaced = false;
  engine::Ref<engine::Object> adButton;
  foundation::BuildingName shownBuilding = foundation::BuildingName::UNDEFINED;
  engine::TweenId tabScroll = 0;
  std::vector<std::pair<GroupRewards*, engine::Ref<engine::Object>>> groupRewardsDict;
  std::map<std::string, engine::Ref<RewardItem>> cells;
  std::map<foundation::BuildingName, engine::Ref<BuildingTab>> tabs;
  engine::RoutineHandle scrollingRoutine{};
  int currentShownGroupIndex = -1;
  bool shown = false;
  bool isInitialized = false;
  bool onGiveRewardAssigned = false;
  /// Rewards are on their way to the street: the tabs and the book's button wait.
  bool taking = false;
  engine::ListenerId adListener = 0;
  engine::TweenId fade = 0;
};

}  // namespace economy
