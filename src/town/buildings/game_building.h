#pragma once
// A mini-game building. It shows its open or closed picture from the catalogue and, while closed,
// counts down to its opening date on two boards; a tap then bounces the countdown instead of
// opening the popup.
#include <optional>
#include <string>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "foundation/save/building_data.h"
#include "town/buildings/base_building.h"
#include "town/buildings/build_rewards_service.h"

namespace town {


class GameBuilding : public BaseBuilding {
 public:
  using ConstructBase = BaseBuilding;

  /// How far and how fast a tapped countdown bounces.
  static constexpr float kBounceScale = 1.2f;
  static constexpr float kBounceTime = 0.2f;
  /// A won building appears this long after its reward is shown.
  static constexpr float kRewardDelay = 1.0f;

  struct Settings {
    BaseBuilding::Settings base{};
    engine::Ref<BuildRewardsService> buildRewardsService{};
    engine::Ref<engine::Object> timerBoard{};
    engine::Ref<engine::TextRenderer> timeLabel{};
    engine::Ref<engine::Object> buildTimerBoard{};
    engine::Ref<engine::TextRenderer> buildTimeLabel{};
  };

  explicit GameBuilding(Settings settings) : BaseBuilding(settings.base), settings(std::move(settings)) {}

  void InitBuilding();
  void SetTextToTimer(int secs);
  void ChangeBuildingState(bool isOpen);
  void TimerCallback();
  void Click() override;
  /// Whether the opening date has come; a building without a record counts as open.
  bool IsBuildingOpened() const;

  void InitRewards();
  void DecorationRewardHandler(foundation::BuildingName building);
  void AnimateBuildingDecorationReward(foundation::BuildingName building, const std::string& id);
  void AnimateBuildingReward(foundation::BuildingName building);
  engine::Routine DelayAnim();

  int timeRemain() const { return timeRemainSeconds; }
  const std::string& timeForLabel() const { return timeForLabelText; }
  /// The countdown text for a span of whole seconds.
  static std::string CountdownText(int secs);

 private:
  void OnCreated() override;
  void OnSceneStart() override { InitBuilding(); }
  void OnDestroyed() override;
  /// The saved record, looked up each time: the records' table may grow while the town runs.
  foundation::Building* currentBuilding() const;
  /// Whole seconds to the opening date; none for a building without a record.
  std::optional<int> SecondsToOpening() const;
  void Bounce(engine::Object& label);

  Settings settings;
  engine::Ref<engine::SpriteRenderer> view;
  int timeRemainSeconds = 0;
  std::string timeForLabelText;
  bool ticking = false;
};

}  // namespace town
