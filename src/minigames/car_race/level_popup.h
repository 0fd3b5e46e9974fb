#pragma once
// A popup of the run that offers a video: after a trap (carry on from the last safe spot) or with
// an empty tank (fill up). The buttons that need a video show only when one is ready, and the
// first button shown pulses to be pressed.
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace foundation {
class AdsService;
}

namespace car_race {

class CoinAnimator;
class GameController;

class LevelPopup : public engine::Component {
 public:
  struct Settings {
    std::vector<engine::Ref<engine::Object>> rewarderVideoButtons{};
    std::vector<engine::Ref<engine::Object>> buttonsPopOrder{};
    std::string analyticEventsPrefix{};
    engine::Ref<CoinAnimator> coinAnimator{};
  };

  explicit LevelPopup(Settings settings) : settings(std::move(settings)) {}
  void Construct(foundation::AdsService& adsService);

  void RefreshRewardedVideoButtons();
  void ResumeButtonClicked();
  void DoubleCoinsClicked();
  void ShowRewardedVideo(std::function<void()> onRewarded);
  void LoadPreviousScene();
  void Restart();
  void LoadNextLevel();

  /// The button pulsing now; null when none is.
  engine::Object* pulsing() const { return pulsing_.get(); }

 private:
  void OnSceneStart() override;
  void ResumeGame();
  void DoubleCoins();
  void PlayClick();
  void Pulse(engine::Object& button);
  void StopPulse(engine::Object& button);

  Settings settings;
  engine::Ref<foundation::AdsService> adsService;
  engine::Ref<GameController> gameController_;
  engine::Ref<engine::Object> pulsing_;
};

}  // namespace car_race
