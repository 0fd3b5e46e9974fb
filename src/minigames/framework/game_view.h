#pragma once
// What lies over every game: the home button, which asks before leaving through the exit popup.
#include <string>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace engine {
class Button;
}

namespace minigames {

class ExitPopup;

class GameView : public engine::Component {
 public:
  struct Settings {
    engine::Ref<engine::Button> home{};
    engine::Ref<ExitPopup> exitPopup{};
  };

  GameView() = default;
  explicit GameView(Settings s) : settings(std::move(s)) {}

  void Hide() { object().SetActive(false); }

  engine::Event<> ExitGame;

  engine::Button* home() const { return settings.home.get(); }
  ExitPopup* exitPopup() const { return settings.exitPopup.get(); }

 private:
  void OnSceneStart() override;

  Settings settings;
};

/// The overlay with its home button (top left) and its exit popup, under `parent` (an overlay canvas).
GameView& MakeGameView(engine::Object& parent, std::string name = "GameView");

}  // namespace minigames
