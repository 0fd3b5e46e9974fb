#pragma once
// The coin wheel: a spin turns it five times round and a bit, slowing to a stop on a sector whose
// coins go to the little car's purse. Spins are few; when the last one is spent a cooldown runs,
// after which one spin comes back, and a video gives one at once.
#include <limits>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace car_race {

class CoinAnimator;

/// Shows whether spins are left: the spin button beats, or the video button takes its place.
class SpinButtonsAnimator : public engine::Component {
 public:
  struct Settings {
    engine::Ref<engine::Object> spinButton{};
    engine::Ref<engine::Object> videoButton{};
    engine::Ref<engine::Object> cooldown{};
  };
  explicit SpinButtonsAnimator(Settings settings) : settings(std::move(settings)) {}
  /// "IsEnabled": spins are left.
  void SetBool(const std::string& name, bool value);
  bool isEnabled() const { return enabled_; }

 private:
  Settings settings;
  bool enabled_ = true;
};

class SpinnerManager : public engine::Component {
 public:
  static constexpr const char* kSpinCountKey = "available_spin_count";
  static constexpr const char* kLastSpinKey = "last_spin_consume_time";
  /// The stored mark that no spin is waiting to come back.
  static constexpr const char* kNoSpinPending = "9999-12-31T23:59:59.9999999+00:00";
  /// No cooldown is running.
  static constexpr double kNoCooldown = std::numeric_limits<double>::max();
  static constexpr float kSpinSeconds = 4.0f;
  static constexpr float kFullTurns = 1800.0f;

  struct Settings {
    engine::Ref<engine::Button> spinButton{};
    engine::ClipRef tickClip{};
    /// Turns; the sector labels are made under it.
    engine::Ref<engine::Object> spinnerWheel{};
    /// One sector's label, made for every value; its text holds the number.
    engine::Template wheelSectorContent{};
    engine::Ref<CoinAnimator> coinAnimator{};
    /// Coins per sector, in sector order counter-clockwise from the top.
    std::vector<int> grantedCoinValues{};
    engine::Ref<SpinButtonsAnimator> buttonsAnimator{};
    engine::Ref<engine::Label> timeToNextSpinText{};
    float totalTimeToNextSpinInMins = 1.0f;
    engine::Ref<engine::Label> spinCountText{};
    /// What is shown and hidden by ShowSpinner and Close.
    engine::Ref<engine::Object> panel{};
  };

  explicit SpinnerManager(Settings settings) : settings(std::move(settings)) {}

  void ShowSpinner();
  void Close();
  void Spin();
  void ShowRewardedVideo();
  void IncreaseSpins();
  void InitTimeToNextSpin();
  void UpdateTimeToNextSpinText();
  void UpdateControls();
  void RewardCoins();
  void RewardedVideoCompleted();
  int SectorIndex(float angle) const;

  bool isStarted() const { return isStarted_; }
  float finalAngle() const { return finalAngle_; }
  float sectorAngleSize() const { return sectorAngleSize_; }
  int currentSpinValue() const { return currentSpinValue_; }
  int availableSpinCount() const { return availableSpinCount_; }
  /// Seconds of the cooldown left; kNoCooldown while none runs.
  double timeToNextSpin() const { return timeToNextSpin_; }
  float wheelAngle() const { return wheelAngle_; }

 private:
  void OnCreated() override;
  void Tick() override;
  void PhysicsTick() override;
  void AddSpin();

  Settings settings;
  bool isStarted_ = false;
  float finalAngle_ = 0.0f;
  float startAngle_ = 0.0f;
  float currentLerpRotationTime_ = 0.0f;
  float sectorAngleSize_ = 0.0f;
  int currentSpinValue_ = 0;
  double timeToNextSpin_ = kNoCooldown;
  int availableSpinCount_ = 0;
  float wheelAngle_ = 0.0f;
};

}  // namespace car_race
