/*
 * Keeps the ride count, the free-ride countdown and the advert allowance in step with the saved
 * user data. On scene start it pays out a free ride that has fallen due or shows the time left,
 * then listens to the timer, the advert button and the reward event. The isReceived flag marks a
 * free ride already granted whose successor has no date yet; CheckOnFreeSpin clears it and sets
 * the next midnight. _rewardCounter is a working copy of the saved advert count, reloaded by
 * CheckOnShowAdButton.
 */
#include "economy/wheels/ferris_counter_panel.h"

#include <cmath>
#include <fmt/format.h>

#include "economy/wheels/non_canvas_btn.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "foundation/save/save_system.h"
#include "foundation/services/ads_service.h"
#include "foundation/session/timer.h"
#include "foundation/ui/rewards/animation_collection.h"

namespace economy {
namespace {

constexpr double kSecondsPerDay = 24.0 * 3600.0;

// At 22:30:00 intoDay is 81000, so 5400 seconds are added; the fraction of a second is subtracted
// too, or the result would land just past midnight.
engine::DateTime StartOfTomorrow(const engine::DateTime& now) {
  double micros = static_cast<double>(now.utc.time_since_epoch().count() % 1000000) / 1.0e6;
  double intoDay = now.hour() * 3600.0 + now.minute() * 60.0 + now.second() + micros;
  return now.AddSeconds(kSecondsPerDay - intoDay);
}

// Truncates toward zero: 0.9 seconds left counts as 0, already due, and a past date gives zero or
// less.
int WholeSecondsUntil(const engine::DateTime& when) {
  return static_cast<int>(std::trunc(when.SecondsSince(engine::Time::Now())));
}

}  // namespace

void FerrisCounterPanel::Construct(foundation::SaveSystem& save, foundation::Timer& t, foundation::AdsService& ads) {
  saveSystem = save;
  timer = t;
  adsService = ads;
}

foundation::SpinData& FerrisCounterPanel::data() const { return saveSystem->userData.freeSpinData; }

std::string FerrisCounterPanel::FormatRemainTime(int seconds) {
  if (seconds < 0) seconds = 0;
  // 111909 seconds split into 1 day and 25509, which reads 07:05:09.
  int days = seconds / 86400;
  int rest = seconds % 86400;
  std::string clock = fmt::format("{:02}:{:02}:{:02}", rest / 3600, rest / 60 % 60, rest % 60);
  return days > 0 ? fmt::format("{}.{}", days, clock) : clock;
}

void FerrisCounterPanel::ShowRemainTime() {
  if (engine::TextRenderer* label = settings.timeLabel.get()) label->SetText(FormatRemainTime(remain));
}

void FerrisCounterPanel::SetTextToTimer(const std::string& text) {
  if (engine::TextRenderer* label = settings.timeLabel.get()) label->SetText(text);
}

void FerrisCounterPanel::OnSceneStart() {
  foundation::SpinData& spins = data();
  engine::log::Info("time {} {}", spins.freeSpinDate.ToIso(), spins.isReceived);
  remain = WholeSecondsUntil(spins.freeSpinDate);
  if (remain <= 0 && !spins.isReceived) {
    // Raised first because CheckOnFreeSpin returns early without it; that call then dates the next
    // ride and saves, so the same due date is not paid twice.
    spins.isReceived = true;
    if (engine::TextRenderer* label = settings.timeLabel.get()) {
      AddSpin(label->object());
    } else {
      AddSpin(object());
    }
    CheckOnFreeSpin();
  } else if (!spins.isReceived) {
    ShowRemainTime();
    if (settings.timePanel) settings.timePanel->SetActive(true);
  }
  UpdateSpinCounterLabel();
  CheckOnShowAdButton();
  if (!subscribed) {
    subscribed = true;
    timerListener = timer->OnTimerTick.Add(*this, [this] { TimerCallback(); });
    if (NonCanvasBtn* button = settings.adButton.get()) adListener = button->OnClick.Add(*this, [this] { AdsButtonHandler(); });
    rewardListener = adsService->OnGiveReward.Add(*this, [this] { AddSpinAfterWatchAd(); });
  }
}

void FerrisCounterPanel::OnDeactivated() {
  if (!subscribed) return;
  subscribed = false;
  if (timer) timer->OnTimerTick.Remove(timerListener);
  if (NonCanvasBtn* button = settings.adButton.get()) button->OnClick.Remove(adListener);
  if (adsService) adsService->OnGiveReward.Remove(rewardListener);
}

// The flight needs the icon, its parent and the target; the ride is credited even when one is
// missing.
void FerrisCounterPanel::AddSpin(engine::Object& from) {
  engine::Object* icon = settings.spinIcon_.get();
  engine::Object* target = settings.spinAnimatinTarget_.get();
  engine::Object* parent = icon ? icon->parent() : nullptr;
  if (icon && target && parent) {
    foundation::AnimationCollection::Animate(*icon, *parent, 1, from.transform().position(), target->transform().position(),
                                             target, kSpinFlyDelay);
  }
  saveSystem->KeepSpins(1);
  UpdateSpinCounterLabel();
}

void FerrisCounterPanel::CheckOnFreeSpin() {
  foundation::SpinData& spins = data();
  if (!spins.isReceived) return;
  spins.isReceived = false;
  UpdateSpinCounterLabel();
  spins.freeSpinDate = StartOfTomorrow(engine::Time::Now());
  remain = WholeSecondsUntil(spins.freeSpinDate);
  ShowRemainTime();
  if (settings.timePanel) settings.timePanel->SetActive(true);
  engine::log::Info("next free spin {}", spins.freeSpinDate.ToIso());
  saveSystem->SaveUserData();
}

// Counts down by ticks without reading the clock, so it takes a tick to be one second. At zero the
// ride is credited and isReceived stays raised; until CheckOnFreeSpin sets the next date, remain
// stays 0 and further ticks do nothing.
void FerrisCounterPanel::TimerCallback() {
  if (remain <= 0) return;
  --remain;
  if (remain == 0) {
    data().isReceived = true;
    saveSystem->KeepSpins(1);
    UpdateSpinCounterLabel();
    if (settings.timePanel) settings.timePanel->SetActive(false);
  }
  ShowRemainTime();
}

void FerrisCounterPanel::DecreaseSpinCount() {
  // The count stops at 0, since isReceived alone can also allow a ride.
  if (saveSystem->userData.GetSpins() > 0) saveSystem->userData.ChangeSpin(-1);
  UpdateSpinCounterLabel();
}

bool FerrisCounterPanel::IsSpinAvaible() const { return saveSystem->userData.GetSpins() > 0 || data().isReceived; }

void FerrisCounterPanel::CheckOnShowAdButton() {
  _rewardCounter = saveSystem->userData.rewarvedVideoData.spinCount;
  // An expired hour is cleared before the limit is tested, so the button can come back on this
  // same call.
  ResetRewardedLimit();
  if (NonCanvasBtn* button = settings.adButton.get()) {
    button->object().SetActive(saveSystem->userData.GetSpins() <= 0 && _rewardCounter < settings.rewardVideoLimit);
  }
}

void FerrisCounterPanel::ResetRewardedLimit() {
  foundation::RewardedVideoData& adverts = saveSystem->userData.rewarvedVideoData;
  if (_rewardCounter > 0 && adverts.nextHourDate < engine::Time::Now()) {
    _rewardCounter = 0;
    adverts.spinCount = 0;
  }
}

void FerrisCounterPanel::CheckRewardedLimit() {
  foundation::RewardedVideoData& adverts = saveSystem->userData.rewarvedVideoData;
  // The first advert opens the window: watched at 10:00 it sets nextHourDate to 11:00, and later
  // ones only raise the count. With a limit of 3, the third keeps the button hidden until a check
  // made after 11:00.
  if (_rewardCounter == 0) adverts.nextHourDate = engine::Time::Now().AddSeconds(kAdvertWindowHours * 3600.0);
  ++_rewardCounter;
  adverts.spinCount = _rewardCounter;
}

void FerrisCounterPanel::AdsButtonHandler() { adsService->ShowRewardedAd(); }

void FerrisCounterPanel::AddSpinAfterWatchAd() {
  if (NonCanvasBtn* button = settings.adButton.get()) {
    AddSpin(button->object());
  } else {
    AddSpin(object());
  }
  // The count must reach the save before the button check, which reloads it from there.
  CheckRewardedLimit();
  CheckOnShowAdButton();
}

void FerrisCounterPanel::UpdateSpinCounterLabel() {
  if (engine::TextRenderer* label = settings.spinCounterLabel.get()) {
    label->SetText(std::to_string(saveSystem->userData.GetSpins()));
  }
}

engine::Object* FerrisCounterPanel::AdsButton() const {
  NonCanvasBtn* button = settings.adButton.get();
  return button ? &button->object() : nullptr;
}

}  // namespace economy
