#pragma once
// The colouring album played as the art school's game: every page the child coloured far enough
// is worth 60 coins here; the home button then collects them, opens the art school's next reward
// and goes back to the town. Leaving through the exit popup pays nothing.
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "foundation/names.h"

namespace engine {
class Button;
}

namespace economy {
class RewardManager;
}

namespace characters {
class CharactersNeedsController;
}

namespace minigames {
class CoinFrame;
class GameView;
class ResultView;
}  // namespace minigames

namespace coloring {

class ColoringBookController : public engine::Component {
 public:
  struct Settings {
    engine::Ref<minigames::CoinFrame> coinFrame{};
    engine::Ref<engine::Button> homeButton{};
    engine::Ref<minigames::ResultView> resultView{};
    engine::Ref<minigames::GameView> gameView{};
  };

  static constexpr int kCoinsPerColoring = 60;

  explicit ColoringBookController(Settings s) : settings(std::move(s)) {}
  void Construct(economy::RewardManager& rewards, characters::CharactersNeedsController& needs);

  /// The album of the scene; null (and an error in the log) when there is none.
  static ColoringBookController* Instance();

  engine::Event<foundation::CharactersName> OnGameLoaded;
  foundation::CharactersName charactersName = foundation::CharactersName::Tibbet;

  void StartGame(foundation::CharactersName who);
  void CompleteGame(bool isWin);
  int numberUserEnteredTheAlbumSceneAfterColoring = 0;

 private:
  void OnCreated() override;
  void OnSceneStart() override;
  void OnDestroyed() override;
  void LeaveForTown();
  void PaidAndLeaving();

  Settings settings;
  engine::Ref<economy::RewardManager> rewardManager;
  engine::Ref<characters::CharactersNeedsController> needs;
  bool ending = false;
  static engine::Ref<ColoringBookController> instance_;
};

/// Reads a whole-number preference; a value of another kind reads as `fallback`, logged.
int ReadCount(const char* key, int fallback);

}  // namespace coloring
