#pragma once
// The big wheel's spin panel: how many rides the child has, the countdown to tonight's free ride,
// and, when no ride is left, an advert button that adds one (a few an hour).
#include <string>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/render/text_renderer.h"
#include "foundation/save/user_data.h"

namespace foundation {
class AdsService;
class SaveSystem;
class Timer;
}  // namespace foundation

namespace economy {

class NonCanvasBtn;

class FerrisCounterPanel : public engine::Component {
 public:
  static constexpr float kSpinFlyDelay = 0.5f;
  static constexpr double kAdvertWindowHours = 1.0;

  struct Settings {
    engine::Ref<engine::Object> timePanel{};
    engine::Ref<engine::TextRenderer> timeLabel{};
    engine::Ref<engine::TextRenderer> spinCounterLabel{};
    engine::Ref<NonCanvasBtn> adButton{};
    /// The spin picture that flies, and where it lands.
    engine::Ref<engine::Object> spinIcon_{};
    engine::Ref<engine::Object> spinAnimatinTarget_{};
    int rewardVideoLimit = 3;
  };

  FerrisCounterPanel() = default;
  explicit FerrisCounterPanel(Settings s) : settings(std::move(s)) {}

  void Construct(foundation::SaveSystem& saveSystem, foundation::Timer& timer, foundation::AdsService& adsService);

  void AddSpin(engine::Object& from);
  void CheckOnFreeSpin();
  void TimerCallback();
  void DecreaseSpinCount();
  bool IsSpinAvaible() const;
  void CheckOnShowAdButton();
  void ResetRewardedLimit();
  void CheckRewardedLimit();
  void AdsButtonHandler();
  void AddSpinAfterWatchAd();
  void UpdateSpinCounterLabel();
  void SetTextToTimer(const std::string& text);

  /// "07:05:09", or "1.07:05:09" from a day on.
  static std::string FormatRemainTime(int seconds);

  int remainTime() const { return remain; }
  engine::Object* AdsButton() const;
  engine::Object* TimePanel() const { return settings.timePanel.get(); }

 private:
  void OnSceneStart() override;
  void OnDeactivated() override;
  foundation::SpinData& data() const;
  void ShowRemainTime();

  Settings settings;
  engine::Ref<foundation::SaveSystem> saveSystem;
  engine::Ref<foundation::Timer> timer;
  engine::Ref<foundation::AdsService> adsService;
  int remain = 0;
  int _rewardCounter = 0;
  engine::ListenerId timerListener = 0;
  engine::ListenerId adListener = 0;
  engine::ListenerId rewardListener = 0;
  bool subscribed = false;
};

}  // namespace economy
