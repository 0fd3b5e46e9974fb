#include "town/buildings/game_building.h"

#include <climits>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "foundation/catalogues/buildings_repository.h"
#include "foundation/save/save_system.h"
#include "foundation/session/timer.h"
#include "town/buildings/build_rewards_service.h"
#include "town/buildings/buildings_controller.h"

namespace town {
namespace {

// The countdown's digits are kept evenly spaced where the text is drawn.
constexpr const char* kEvenDigits = "<mspace=0.4em>";
constexpr int kSecondsADay = 86'400;

// A span too long for whole seconds counts as the smallest of them, as an unreachable date does.
int WholeSeconds(double seconds) {
  if (!std::isfinite(seconds) || seconds >= static_cast<double>(INT_MAX) + 1.0 || seconds < static_cast<double>(INT_MIN))
    return INT_MIN;
  return static_cast<int>(seconds);
}

// What the labels draw: the spacing tag is ours, not the label's.
std::string Drawn(const std::string& text) {
  std::string_view tag = kEvenDigits;
  return text.starts_with(tag) ? text.substr(tag.size()) : text;
}

}  // namespace

void GameBuilding::OnCreated() {
  BaseBuilding::OnCreated();
  view = Get<engine::SpriteRenderer>();
}

void GameBuilding::OnDestroyed() {
  if (ticking && timer) timer->OnTimerTick.Remove(*this, &GameBuilding::TimerCallback);
  ticking = false;
}

foundation::Building* GameBuilding::currentBuilding() const {
  return saveSystem ? saveSystem->buildingData.buildings.Find(buildName()) : nullptr;
}

std::optional<int> GameBuilding::SecondsToOpening() const {
  foundation::Building* record = currentBuilding();
  if (!record) return std::nullopt;
  return WholeSeconds(record->openDate.SecondsSince(engine::Time::Now()));
}

void GameBuilding::InitBuilding() {
  foundation::Building* record = currentBuilding();
  if (!record) return;
  if (record->state == foundation::BuildingState::Closed) {
    timeRemainSeconds = *SecondsToOpening();
    if (timeRemainSeconds <= 0) {
      record->state = foundation::BuildingState::Open;
      if (record->isFirstOpen) {
        record->isFirstOpen = false;
        ChangeBuildingState(true);
      }
    } else {
      SetTextToTimer(timeRemainSeconds);
    }
    if (timer && !ticking) {
      timer->OnTimerTick.Add(*this, &GameBuilding::TimerCallback);
      ticking = true;
    }
  }
  if (record->isFirstOpen) ChangeBuildingState(false);
}

std::string GameBuilding::CountdownText(int secs) {
  int days = static_cast<int>(std::ceil(static_cast<float>(secs) / static_cast<float>(kSecondsADay)));
  if (days > 1) return fmt::format("{:02} Days", days);
  int inDay = ((secs % kSecondsADay) + kSecondsADay) % kSecondsADay;
  return fmt::format("{}{:02}:{:02}:{:02}", kEvenDigits, inDay / 3600, inDay / 60 % 60, inDay % 60);
}

void GameBuilding::SetTextToTimer(int secs) {
  timeForLabelText = CountdownText(secs);
  if (settings.timeLabel) settings.timeLabel->SetText(Drawn(timeForLabelText));
  if (settings.buildTimeLabel) settings.buildTimeLabel->SetText(Drawn(timeForLabelText));
}

void GameBuilding::ChangeBuildingState(bool isOpen) {
  if (buildingsRepository && view) {
    if (const foundation::BuildingInfo* info = buildingsRepository->GetInfo(buildName()))
      view->SetSprite(isOpen ? info->active : info->passive);
  }
  if (foundation::Building* record = currentBuilding()) record->isFirstOpen = !isOpen;
}

void GameBuilding::TimerCallback() {
  foundation::Building* record = currentBuilding();
  if (timeRemainSeconds < 0 || !record) return;
  if (timeRemainSeconds == 0) {
    record->state = foundation::BuildingState::Open;
    if (record->isFirstOpen) ChangeBuildingState(true);
  }
  --timeRemainSeconds;
  if (settings.timeLabel && timeRemainSeconds >= 0) SetTextToTimer(timeRemainSeconds);
}

bool GameBuilding::IsBuildingOpened() const {
  std::optional<int> remaining = SecondsToOpening();
  return !remaining || *remaining <= 0 || *remaining == INT_MIN;
}

void GameBuilding::Click() {
  if (IsBuildingOpened()) {
    BaseBuilding::Click();
    return;
  }
  if (settings.timeLabel && settings.timeLabel->object().parent()) Bounce(*settings.timeLabel->object().parent());
  if (settings.buildTimeLabel) Bounce(settings.buildTimeLabel->object());
}

void GameBuilding::Bounce(engine::Object& label) {
  engine::tween::CancelAll(label);
  label.transform().SetLocalScale(1.0f);
  engine::tween::ScaleTo(label.transform(), kBounceScale, kBounceTime).Loops(2, engine::Loop::PingPong);
}

void GameBuilding::InitRewards() {
  if (settings.buildRewardsService && saveSystem)
    settings.buildRewardsService->InitBuildRewards(saveSystem->buildingData.GetReward(buildName()));
}

void GameBuilding::DecorationRewardHandler(foundation::BuildingName building) {
  if (building == buildName()) InitRewards();
}

void GameBuilding::AnimateBuildingDecorationReward(foundation::BuildingName building, const std::string&) {
  if (building == buildName()) InitRewards();
}

void GameBuilding::AnimateBuildingReward(foundation::BuildingName building) {
  engine::tween::DelayedCall(kRewardDelay, [this, building] {
    if (BuildingsController* street = buildingController()) street->ShowBuilding(building);
  });
}

engine::Routine GameBuilding::DelayAnim() {
  InitBuilding();
  co_await engine::NextFrame{};
}

}  // namespace town
