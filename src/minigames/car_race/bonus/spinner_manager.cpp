/*
 * Runs the coin wheel: it picks the winning sector when a spin starts, turns the wheel to it frame
 * by frame, and pays when the spin ends. The number of spins and the time the last one was used
 * live in the preferences, and the members are refreshed from there. With no spins left, the
 * physics step counts down to a new one, and a rewarded video can bring one sooner. Both ways end
 * in AddSpin, which stores the spin and swaps the controls back.
 */
#include "minigames/car_race/bonus/spinner_manager.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/services/ad_wrapper.h"
#include "minigames/car_race/analytics.h"
#include "minigames/car_race/bonus/coins_counter.h"
#include "minigames/car_race/bonus/pulse.h"
#include "minigames/car_race/coin_animator.h"

namespace car_race {
namespace {

constexpr engine::Color kSpinningTint{0.5f, 0.5f, 0.5f, 1.0f};

// With nothing stored yet the count is 1, so a new player can spin at once.
int StoredSpins() { return engine::Prefs::GetInt(SpinnerManager::kSpinCountKey, 1); }

}  // namespace

// Answers to "IsEnabled" alone. True makes the spin button beat and take presses; false stops it
// and shows the video button and the cooldown instead.
void SpinButtonsAnimator::SetBool(const std::string& name, bool value) {
  if (name != "IsEnabled") return;
  enabled_ = value;
  if (settings.spinButton) {
    if (auto* pulse = settings.spinButton->Get<Pulse>()) value ? pulse->Play() : pulse->Stop();
    if (auto* button = settings.spinButton->Get<engine::Button>()) button->SetInteractable(value);
  }
  if (settings.videoButton) settings.videoButton->SetActive(!value);
  if (settings.cooldown) settings.cooldown->SetActive(!value);
}

void SpinnerManager::OnCreated() {
  const int count = static_cast<int>(settings.grantedCoinValues.size());
  // Whole degrees per sector: seven values give 51, not 51.43.
  sectorAngleSize_ = count > 0 ? static_cast<float>(360 / count) : 0.0f;
  if (settings.wheelSectorContent && settings.spinnerWheel) {
    for (int i = 0; i < count; ++i) {
      engine::Object& sector = scene().Instantiate(settings.wheelSectorContent, "Sector " + std::to_string(i), settings.spinnerWheel.get());
      if (auto* label = sector.GetInChildren<engine::Label>(true)) label->SetText(std::to_string(settings.grantedCoinValues[static_cast<size_t>(i)]));
      // Half a sector on, so the content sits in the middle of its piece: with eight values,
      // sector 0 is at 22.5 degrees and sector 2 at 112.5.
      sector.transform().SetLocalAngle((static_cast<float>(i) + 0.5f) * sectorAngleSize_);
    }
  }
  timeToNextSpin_ = kNoCooldown;
}

void SpinnerManager::ShowSpinner() {
  if (settings.panel) settings.panel->SetActive(true);
  UpdateControls();
  InitTimeToNextSpin();
}

void SpinnerManager::Close() {
  // A turning wheel cannot be closed; the call is simply ignored.
  if (isStarted_) return;
  if (settings.panel) settings.panel->SetActive(false);
}

void SpinnerManager::UpdateControls() {
  availableSpinCount_ = StoredSpins();
  if (settings.buttonsAnimator) settings.buttonsAnimator->SetBool("IsEnabled", availableSpinCount_ > 0);
  if (settings.spinCountText) settings.spinCountText->SetText(std::to_string(availableSpinCount_));
}

void SpinnerManager::Spin() {
  availableSpinCount_ = StoredSpins();
  if (availableSpinCount_ <= 0 || isStarted_) return;
  const int count = static_cast<int>(settings.grantedCoinValues.size());
  if (count == 0) return;
  const int index = engine::Rand().Range(0, count);
  currentSpinValue_ = settings.grantedCoinValues[static_cast<size_t>(index)];
  currentLerpRotationTime_ = 0.0f;
  isStarted_ = true;
  // The result is settled here and the turning only shows it. Leaving kFullTurns aside, index 2 of
  // eight gives -112.5, which turns the sector lying at 112.5 back to the needle at the top.
  finalAngle_ = -(kFullTurns + (static_cast<float>(index) + 0.5f) * sectorAngleSize_);
  --availableSpinCount_;
  // The spin is taken from the store before the wheel moves; its coins follow in RewardCoins.
  engine::Prefs::SetInt(kSpinCountKey, availableSpinCount_);
  if (settings.spinCountText) settings.spinCountText->SetText(std::to_string(availableSpinCount_));
  if (availableSpinCount_ <= 0) {
    // InitTimeToNextSpin reads both the stored count and this time, so both must be written before
    // it is called.
    engine::Prefs::SetString(kLastSpinKey, engine::Time::Now().ToIso());
    UpdateControls();
    InitTimeToNextSpin();
  }
}

void SpinnerManager::Tick() {
  if (settings.spinButton) {
    settings.spinButton->SetInteractable(!isStarted_ && availableSpinCount_ > 0);
    if (auto* image = settings.spinButton->object().Get<engine::Image>()) image->SetColor(isStarted_ ? kSpinningTint : engine::Color::White());
  }
  if (isStarted_) {
    currentLerpRotationTime_ += engine::Time::delta();
    if (currentLerpRotationTime_ > kSpinSeconds || wheelAngle_ == finalAngle_) {
      isStarted_ = false;
      currentLerpRotationTime_ = kSpinSeconds;
      // The same pose without the whole turns, as the start of the next spin: -472.5 would become
      // -112.5. This frame still draws finalAngle_, since t is now 1.
      startAngle_ = std::fmod(finalAngle_, 360.0f);
      RewardCoins();
      UpdateControls();
    }
  }
  const float t = currentLerpRotationTime_ / kSpinSeconds;
  // Eases in and out: a quarter of the time covers about a tenth of the way, half the time exactly
  // half.
  const float s = std::clamp(t * t * t * (t * (6.0f * t - 15.0f) + 10.0f), 0.0f, 1.0f);
  const float angle = startAngle_ + (finalAngle_ - startAngle_) * s;
  // The angle falls as the wheel turns, so a lower index than in the last frame means a border has
  // passed the needle: from -44 to -46 degrees it drops from 7 to 6. wheelAngle_ must still hold
  // the last frame's angle here.
  if (SectorIndex(angle) < SectorIndex(wheelAngle_) && settings.tickClip) foundation::SoundManager::Instance().PlaySound(settings.tickClip, true);
  wheelAngle_ = angle;
  if (settings.spinnerWheel) settings.spinnerWheel->transform().SetLocalAngle(angle);
}

int SpinnerManager::SectorIndex(float angle) const {
  const size_t count = settings.grantedCoinValues.size();
  if (count == 0) return 0;
  float a = std::fmod(angle, 360.0f);
  if (a < 0.0f) a += 360.0f;
  const int index = static_cast<int>(std::floor(a / (360.0f / static_cast<float>(count))));
  engine::log::Debug("sector: {}", index);
  return index;
}

void SpinnerManager::RewardCoins() {
  // The purse is credited at once; the animation is only for show and may be absent.
  Vantrosk::CoinsCounter::Instance().AddCoins(currentSpinValue_);
  if (settings.coinAnimator) settings.coinAnimator->StartAnimation(currentSpinValue_);
}

void SpinnerManager::InitTimeToNextSpin() {
  if (StoredSpins() > 0) return;
  const std::string stored = engine::Prefs::GetString(kLastSpinKey, kNoSpinPending);
  auto spent = engine::DateTime::Parse(stored);
  // No mark, the mark for none, or a time that cannot be read: the cooldown starts now.
  if (stored == kNoSpinPending || !spent) {
    spent = engine::Time::Now();
    engine::Prefs::SetString(kLastSpinKey, spent->ToIso());
  }
  // Measured from the stored time, so time spent away counts: 600 seconds into a 60-minute wait
  // leave 3000. If the wait is already over the result is negative, and the next physics step
  // grants the spin.
  timeToNextSpin_ = settings.totalTimeToNextSpinInMins * 60.0 - engine::Time::Now().SecondsSince(*spent);
}

void SpinnerManager::PhysicsTick() {
  if (availableSpinCount_ > 0 || StoredSpins() > 0) return;
  // Without this check the mark for no cooldown would be counted down like a real time.
  if (timeToNextSpin_ == kNoCooldown) return;
  UpdateTimeToNextSpinText();
}

void SpinnerManager::UpdateTimeToNextSpinText() {
  timeToNextSpin_ -= engine::Time::fixedDelta();
  // Cut off at zero so the text never shows a negative time; 5025 seconds read 01h 23m 45s.
  const long long left = std::max(0LL, static_cast<long long>(timeToNextSpin_));
  if (settings.timeToNextSpinText) {
    settings.timeToNextSpinText->SetText(fmt::format("{:02}h {:02}m {:02}s", (left / 3600) % 24, (left / 60) % 60, left % 60));
  }
  if (timeToNextSpin_ <= 0.0) {
    // The countdown and its stored time are cleared along with the grant, so one wait gives one
    // spin, however long ago it ran out.
    timeToNextSpin_ = kNoCooldown;
    engine::Prefs::SetString(kLastSpinKey, kNoSpinPending);
    AddSpin();
  }
}

void SpinnerManager::ShowRewardedVideo() {
  if (StoredSpins() > 0) return;
  foundation::SoundManager::Instance().PlayClickSound();
  LogEvent("rewarded_videos", "spinner", "start");
  foundation::AdWrapper* ads = foundation::AdWrapper::Instance();
  if (!ads) return;
  // The video may end after this component is gone; the Ref then drops the call.
  ads->ShowRewardedVideo([self = engine::Ref<SpinnerManager>(*this)] { self.IfAlive([](SpinnerManager& s) { s.RewardedVideoCompleted(); }); });
}

void SpinnerManager::RewardedVideoCompleted() {
  LogEvent("rewarded_videos", "spinner", "completion");
  AddSpin();
}

void SpinnerManager::IncreaseSpins() { AddSpin(); }

void SpinnerManager::AddSpin() {
  // Adds to the stored count, not the member, which UpdateControls then reads back.
  engine::Prefs::SetInt(kSpinCountKey, StoredSpins() + 1);
  UpdateControls();
}

}  // namespace car_race
