#pragma once
// The soccer pitch's game: after the coach's preview the playing friend's gameplay is made, and
// shots follow one another. Each success (a goal when kicking, a save when keeping) pays and moves
// the stage bar; the score banner ends the game when the target is reached. There is no losing.
#include <map>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "foundation/names.h"
#include "minigames/framework/mini_game.h"
#include "minigames/soccer/soccer_game_state.h"
#include "minigames/framework/achievements/achievements_controller.h"
#include "minigames/framework/coin_frame.h"
#include "minigames/framework/progress/activity_progress_bar.h"
#include "minigames/framework/result_view.h"

namespace soccer {

class SoccerGamePlay;
class SoccerPreviewController;
class SoccerScoreController;
class SoccerSounds;
class SoccerUIController;

class SoccerGameController : public minigames::MiniGame {
 public:
  using ConstructBase = minigames::MiniGame;

  static constexpr const char* kSoccerScene = "Soccer";
  static constexpr float kNextRoundDelay = 2.0f;
  static constexpr float kBarStepDelay = 1.2f;

  struct Settings {
    engine::Ref<SoccerUIController> soccerUIController{};
    engine::Ref<SoccerScoreController> scoreController{};
    engine::Ref<minigames::ResultView> resultView{};
    /// The in-game interface, shown when the gameplay starts.
    engine::Ref<engine::Object> gameHUD{};
    engine::Ref<minigames::ActivityProgressBar> progressBar{};
    engine::Ref<SoccerPreviewController> previewController{};
    /// The gameplay is made under it.
    engine::Ref<engine::Object> gamePlay{};
    engine::Ref<minigames::AchievementsController> achievementsController{};
    int coinsPerShot = 5;
    engine::Ref<minigames::CoinFrame> coinFrame{};
    engine::Ref<SoccerSounds> soccerSounds{};
    /// Who kicks and who keeps goal: the gameplay each friend plays.
    std::map<foundation::CharactersName, engine::Template> gamePlayDict{};
  };

  explicit SoccerGameController(Settings s)
      : MiniGame(MiniGame::Settings{.gameName = foundation::BuildingName::Soccer}), settings(std::move(s)) {}

  void Init() override;
  void StartGame(foundation::CharactersName character) override;

  void StartGamePlay();
  void BuildGamePlay();
  /// The end of one shot; `isGoal` when the ball went in.
  void Goal(bool isGoal);
  void StartNextRound();
  void EndGameHandler(int goalCount, bool gameComplete);
  void PlayPositiveFeedbackSounds();
  void PlayNegativeFeedbackSounds();
  void PlayGoalFeedbackSounds(bool isWin);
  void RestartGame();
  void GotoTownScene();

  SoccerGameState GameState() const { return gameState; }
  void GameState(SoccerGameState state);
  int Goals() const { return goals; }
  void Goals(int value);
  foundation::CharactersName currentCharacter() const { return _currentChar; }
  SoccerGamePlay* currentGameplay() const { return currentGameplay_.get(); }
  const Settings& parts() const { return settings; }

  engine::Event<SoccerGameState> OnGameStateChanged;

 private:
  void OnActivated() override;
  void OnDeactivated() override;
  /// The result popup's end of the game leaves it as finished or not; wired once.
  void LeaveWithTheResult();

  Settings settings;
  foundation::CharactersName _currentChar = foundation::CharactersName::None;
  SoccerGameState gameState = SoccerGameState::Preview;
  engine::Ref<SoccerGamePlay> currentGameplay_;
  engine::Ref<engine::Object> gamePlayObject;
  int goals = 0;
  engine::ListenerId previewListener = 0;
  engine::ListenerId endListener = 0;
  bool leavesWithResult = false;
};

}  // namespace soccer
