#pragma once
// The bar over the page that shows how much of it is coloured. After every stroke the page is
// measured and the bar climbs in small steps to the share; the first time in a visit it reaches
// 55 % a colouring is counted for the album to pay, the hand points home and a stack of coins
// flies into the counter.
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/tween.h"
#include "foundation/names.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace minigames {
class CoinFrame;
class CoinsStack;
class Helper;
}  // namespace minigames

namespace coloring {

class CanvasController;
class CanvasInputController;
class ColoringSceneController;

class ColoringProgressbar : public engine::Component {
 public:
  struct Settings {
    engine::Ref<engine::Image> progress{};
    engine::Ref<CanvasController> canvasController{};
    engine::Ref<minigames::CoinFrame> coinFrame{};
    engine::Ref<minigames::CoinsStack> coinsStack{};
    engine::Ref<engine::Label> percentageText{};
    engine::Ref<minigames::Helper> pointer{};
    engine::Ref<CanvasInputController> inputController{};
    engine::Ref<ColoringSceneController> sceneController{};
    /// What the hand points at once the page is paid: the way home.
    engine::Ref<engine::Object> homeButton{};
  };

  static constexpr float kStep = 0.01f;
  static constexpr float kRewardShare = 0.55f;
  static constexpr float kFullShare = 0.9f;
  static constexpr float kFirstMeasureDelay = 0.25f;
  static constexpr float kCounterSlide = 300.0f;
  static constexpr float kCounterSlideSeconds = 0.5f;
  static constexpr float kCounterStays = 1.0f;
  static constexpr int kCoinValue = 10;

  explicit ColoringProgressbar(Settings s) : settings(std::move(s)) {}

  void UpdateProgress();
  void UpdateProgressAndCountZero();
  engine::Routine FillProgress(float amount);
  void ResetProgress();
  void HandleCoinsStack(minigames::CoinsStack& stack);

  float fill() const;
  bool rewarded() const { return rewareded; }
  foundation::CharactersName charactersName = foundation::CharactersName::Torvik;

 private:
  void OnSceneStart() override;
  void OnDestroyed() override;
  void ShowLabel();

  Settings settings;
  bool rewareded = false;
  bool filling = false;
  engine::TweenId tween = 0;
  engine::ListenerId lineEnds = 0;
};

}  // namespace coloring
