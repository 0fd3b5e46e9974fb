/*
 * Takes the race's numbers in through setters and gives button presses out as events, so it holds
 * no rules of the race itself. The widgets come in once through Settings and are kept as refs.
 * GivePrize and ShowConfity mark the end by setting finished, which nothing in the class sets
 * back.
 */
#pragma once
// What lies over the race: the left, right and nitro buttons, the nitro's cooldown, the child's
// place among the cars, the speed, the race's coin counter and a pointing hand for the buttons.
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace engine {
class Button;
class Image;
class Label;
class ParticleEmitter;
}  // namespace engine

namespace minigames {
class CoinFrame;
class Helper;
}  // namespace minigames

namespace garage {

class RaceControlUI : public engine::Component {
 public:
  static constexpr const char* kLeftHint = "click_on_left_button";
  static constexpr const char* kRightHint = "click_on_right_button";
  static constexpr float kFirstHintDelay = 0.5f;
  // How long each of the two hints stays up; the right one begins as the left one ends.
  static constexpr float kHintSeconds = 2.0f;
  static constexpr float kPrizePopSeconds = 1.0f;

  struct Settings {
    engine::Ref<engine::Button> leftButton{};
    engine::Ref<engine::Button> rightButton{};
    engine::Ref<engine::Button> nitroButton{};
    /// Fills back up while the nitro cools down.
    engine::Ref<engine::Image> nitroCooldownImage{};
    engine::Ref<engine::Image> prizeImage{};
    engine::Ref<engine::Label> carsCount{};
    engine::Ref<engine::Label> position{};
    engine::Ref<engine::Label> speedText{};
    engine::Ref<engine::ParticleEmitter> confity{};
    // Sprite names that GivePrize picks from by index, counted from 0.
    std::vector<std::string> prizeSprites{};
    // Must be set before AddCoins is called; the other widgets may be left empty, and their
    // updates are then skipped.
    engine::Ref<minigames::CoinFrame> coinFrame{};
    engine::Ref<minigames::Helper> pointerHelper{};
  };

  RaceControlUI() = default;
  explicit RaceControlUI(Settings s) : settings(std::move(s)) {}

  void InitCars(int carsCount);
  void ChangePosition(int position);
  void UpdateSpeedText(float speed);
  void OnNitroCooldownHandler(float value);
  void AddCoins(int amount);
  void GivePrize(int prizeIndex);
  void ShowConfity();
  void HidePrize();

  // OnActivated ties each of these three events to its button's OnClick; without that button
  // nothing in this class raises it.
  engine::Event<> OnClickLeftButton;
  engine::Event<> OnClickRightButton;
  engine::Event<> OnClickNitroButton;

  minigames::CoinFrame* coinFrame() const { return settings.coinFrame.get(); }
  engine::Button* leftButton() const { return settings.leftButton.get(); }
  engine::Button* rightButton() const { return settings.rightButton.get(); }
  engine::Button* nitroButton() const { return settings.nitroButton.get(); }
  engine::Label* speedText() const { return settings.speedText.get(); }
  engine::Label* positionLabel() const { return settings.position.get(); }
  engine::Image* nitroCooldownImage() const { return settings.nitroCooldownImage.get(); }
  bool isFinished() const { return finished; }

 private:
  void OnActivated() override;

  Settings settings;
  // Freezes the place shown by ChangePosition; the speed, the cooldown and the coins still update
  // after it is set.
  bool finished = false;
};

}  // namespace garage
