#pragma once
// The question asked when the child taps home during a game: go on playing, or go back to town.
// While it is up the game below holds still (its time, physics, routines, tweens and sounds), and
// going on playing lets it carry on where it was.
#include <string>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/tween.h"

namespace engine {
class Button;
}

namespace minigames {

class ExitPopup : public engine::Component {
 public:
  struct Settings {
    engine::Ref<engine::Button> continueGame{};
    engine::Ref<engine::Button> exitGame{};
    engine::Ref<engine::Button> background{};
  };

  static constexpr float kPopInSeconds = 0.4f;

  ExitPopup() = default;
  explicit ExitPopup(Settings s) : settings(std::move(s)) {}

  void Show() { object().SetActive(true); }

  engine::Event<> ExitGame;

  engine::Button* continueGame() const { return settings.continueGame.get(); }
  engine::Button* exitGame() const { return settings.exitGame.get(); }
  engine::Button* background() const { return settings.background.get(); }

 private:
  void OnSceneStart() override;
  void OnActivated() override;
  void OnDeactivated() override;
  void HoldGame();
  void ReleaseGame();

  Settings settings;
  engine::TweenId popIn = 0;
  bool holding = false;
  float heldTimeScale = 1.0f;
  bool heldListenerPause = false;
};

/// The popup as every game draws it, closed, under `parent` (an overlay canvas).
ExitPopup& MakeExitPopup(engine::Object& parent, std::string name = "ExitPopup");

}  // namespace minigames
