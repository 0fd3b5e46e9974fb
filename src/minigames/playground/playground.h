#pragma once
// The playground: who plays decides the game. Tibbet, Fennaby and Grizzet jump the rope the two
// neighbours turn, Scowlox keeps the pushed swing upright. The controller starts the place's
// sounds, lends every piece of the playground its sound table, and hands the end back to the town.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "minigames/framework/mini_game.h"

namespace engine {
class CanvasGroup;
}

namespace foundation {
class SoundRepositroy;
}

namespace minigames {
class AchievementsController;
class ExitPopup;
class ResultView;
}  // namespace minigames

namespace playground {

class RopeJumpControllerBase;
class SwingController;

/// The four panels at the bottom of the screen: the start button, one jump button, the two leg
/// buttons, the swing's two arrows. One shows at a time.
class ControlUI : public engine::Component {
 public:
  struct Settings {
    engine::Ref<engine::CanvasGroup> startJumpUICanvas{};
    engine::Ref<engine::CanvasGroup> simpleJumpUICanvas{};
    engine::Ref<engine::CanvasGroup> mediumJumpUICanvas{};
    engine::Ref<engine::CanvasGroup> swingUICanvas{};
    engine::Ref<engine::CanvasGroup> usedCanvas{};
  };

  explicit ControlUI(Settings s) : settings(std::move(s)) {}

  void Init(foundation::CharactersName character);
  void ShowStartCanvas();
  void Button_OnClickStart();
  void ShowUsedCanvas();

  /// The panel a friend plays with (null when the friend brings none of its own).
  engine::CanvasGroup* PanelFor(foundation::CharactersName character) const;
  void SetUsedCanvas(engine::CanvasGroup* panel);
  engine::CanvasGroup* usedCanvas() const { return settings.usedCanvas.get(); }
  engine::CanvasGroup* startCanvas() const { return settings.startJumpUICanvas.get(); }

  engine::Event<> OnClickStartButton;

  /// Shows or hides a panel whole: seen, pressable, or neither.
  static void Show(engine::CanvasGroup* panel, bool shown);

 private:
  Settings settings;
};

class Playground : public minigames::MiniGame {
 public:
  using ConstructBase = minigames::MiniGame;
  using RopeEntry = std::pair<foundation::CharactersName, engine::Ref<RopeJumpControllerBase>>;

  struct Parts {
    engine::Ref<minigames::ExitPopup> exitPopup{};
    engine::Ref<minigames::ResultView> resultView{};
    engine::Ref<ControlUI> controlUI{};
    /// In order: whoever has no entry of its own plays the first.
    std::vector<RopeEntry> ropeJumpControllers{};
    engine::Ref<SwingController> swingController{};
    /// Asleep until a game has begun, so it finds the rope's score when it looks for one.
    engine::Ref<minigames::AchievementsController> achievementsBanner{};
  };

  Playground(Settings s, Parts parts) : MiniGame(std::move(s)), parts(std::move(parts)) {}
  void Construct(foundation::SoundRepositroy& sounds);

  static void PlaySound(const std::string& soundName, float delay = 0.0f, bool looping = false);
  static void PlayMusic(const std::string& soundName);
  static void PlayAmbientMusic(const std::string& soundName);
  static void StopSound(const std::string& soundName);

  /// The rope game a friend plays, or null when the table is empty.
  RopeJumpControllerBase* RopeFor(foundation::CharactersName character) const;

 private:
  void Init() override;
  void StartGame(foundation::CharactersName character) override;
  void OnDestroyed() override;

  Parts parts;
  static inline engine::Ref<foundation::SoundRepositroy> soundRepositroy{};
};

}  // namespace playground
