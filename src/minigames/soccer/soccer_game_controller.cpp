/*
 * Runs a soccer game from preview to result. StartGame shows the character's preview, whose end
 * calls StartGamePlay to build the pitch's gameplay and allow the first shot. Each shot's outcome
 * arrives through Goal, which updates the goal count and schedules the next round, until the score
 * controller's end event leads to EndGameHandler. The state set through GameState ties these steps
 * together and decides which calls still count.
 */
#include "minigames/soccer/soccer_game_controller.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/tween.h"
#include "foundation/audio/audio_service.h"
#include "foundation/services/analytics_logger.h"
#include "minigames/framework/achievements/achievements_controller.h"
#include "minigames/framework/coin_frame.h"
#include "minigames/framework/progress/activity_progress_bar.h"
#include "minigames/framework/result_view.h"
#include "minigames/soccer/soccer_game_play.h"
#include "minigames/soccer/soccer_preview_controller.h"
#include "minigames/soccer/soccer_score_controller.h"
#include "minigames/soccer/soccer_sounds.h"
#include "minigames/soccer/soccer_ui_controller.h"

namespace soccer {

namespace {
constexpr const char* kFlows = "soccer_flows";

std::string GameplayFlow(foundation::CharactersName c) { return std::string(foundation::Name(c)) + "_gameplay"; }
}  // namespace

// The listener handles are kept so that OnDeactivated can remove exactly these two subscriptions.
void SoccerGameController::OnActivated() {
  settings.previewController.IfAlive([this](SoccerPreviewController& p) { previewListener = p.OnEndPreview.Add(*this, &SoccerGameController::StartGamePlay); });
  settings.scoreController.IfAlive([this](SoccerScoreController& s) { endListener = s.OnEndGame.Add(*this, &SoccerGameController::EndGameHandler); });
}

void SoccerGameController::OnDeactivated() {
  settings.previewController.IfAlive([this](SoccerPreviewController& p) { p.OnEndPreview.Remove(previewListener); });
  settings.scoreController.IfAlive([this](SoccerScoreController& s) { s.OnEndGame.Remove(endListener); });
}

void SoccerGameController::Init() { MiniGame::Init(); }

void SoccerGameController::StartGame(foundation::CharactersName character) {
  MiniGame::StartGame(character);
  settings.soccerSounds.IfAlive([this](SoccerSounds& s) {
    if (soundController) soundController->PlayMusic(s.sounds.bgMusic);
  });
  // Set before the preview starts, because StartGamePlay reads the character when the preview
  // ends.
  _currentChar = character;
  settings.previewController.IfAlive([character](SoccerPreviewController& p) { p.InitPreview(character); });
}

void SoccerGameController::StartGamePlay() {
  settings.gameHUD.IfAlive([](engine::Object& hud) { hud.SetActive(true); });
  int target = settings.achievementsController ? settings.achievementsController->target() : 0;
  settings.progressBar.IfAlive([&](minigames::ActivityProgressBar& bar) { bar.GenerateDuplicateStages(_currentChar, gameName, target); });
  // Without a ladder the bar has no cells and opens its gift at once, and the banner, hidden, never
  // ends the game: the gift's popup does, as it does at the end of a played game.
  if (target < 1) LeaveWithTheResult();
  BuildGamePlay();
  settings.gamePlay.IfAlive([](engine::Object& o) { o.SetActive(true); });
  // Comes after the gameplay is built and active, so whoever reacts to the state change finds it
  // in place; swipes are read only in this state.
  GameState(SoccerGameState::ReadyToShoot);
  foundation::AnalyticsLogger::LogEvent(kFlows, GameplayFlow(_currentChar), "start");
}

// Looks up the character's prefab, instantiates it under the gamePlay object and hands the new
// SoccerGamePlay its controllers. A character without an entry only logs a warning, and
// StartGamePlay carries on.
void SoccerGameController::BuildGamePlay() {
  auto it = settings.gamePlayDict.find(_currentChar);
  if (it == settings.gamePlayDict.end()) {
    engine::log::Warning("{} has no soccer gameplay", foundation::Name(_currentChar));
    return;
  }
  engine::Object& made = engine::Instantiate(it->second, "Gameplay", settings.gamePlay.get());
  gamePlayObject = made;
  currentGameplay_ = made.GetInChildren<SoccerGamePlay>(true);
  if (SoccerGamePlay* play = currentGameplay_.get()) {
    if (settings.soccerUIController && settings.scoreController) play->Init(*this, *settings.soccerUIController, *settings.scoreController);
  }
}

// The field is written before the event goes out, so a listener that asks for the state gets the
// new one.
void SoccerGameController::GameState(SoccerGameState state) {
  gameState = state;
  OnGameStateChanged(state);
}

void SoccerGameController::Goals(int value) {
  goals = value;
  // The score controller hears of every change, including the reset to zero at the end of the
  // game.
  settings.scoreController.IfAlive([value](SoccerScoreController& s) { s.onGoalsNumberChanged(value); });
}

void SoccerGameController::Goal(bool isGoal) {
  // A ball that scored and then meets a miss area (or a keeper) ends nothing more: one end a shot.
  if (gameState != SoccerGameState::Playing) return;
  engine::log::Info("Goal {}", isGoal);
  // Leaving Playing before anything else makes a second call for the same shot stop at the check
  // above.
  GameState(SoccerGameState::Finishing);
  SoccerGamePlay* play = currentGameplay_.get();
  // The gameplay has the last word: a ball reported as a goal counts only if GoalState agrees, and
  // with no gameplay the shot is a miss.
  bool success = play && play->GoalState(isGoal);
  // This also raises the goal count on success, so the score controller is told here, before the
  // next round is considered.
  PlayGoalFeedbackSounds(success);
  if (success) {
    engine::tween::DelayedCall(kBarStepDelay, [this] {
      settings.progressBar.IfAlive([](minigames::ActivityProgressBar& bar) { bar.MoveToNextItem(); });
      settings.coinFrame.IfAlive([this](minigames::CoinFrame& f) { f.IncreeseCoins(settings.coinsPerShot); });
    }).Owner(object());
  }
  StartNextRound();
}

// Lets the player shoot again after kNextRoundDelay. The state is tested twice: now, in case the
// last goal already ended the game, and again when the delay runs out, in case it ended meanwhile.
// Without the second test a finished game would go back to ReadyToShoot.
void SoccerGameController::StartNextRound() {
  if (gameState == SoccerGameState::EndGame) return;
  engine::tween::DelayedCall(kNextRoundDelay, [this] {
    if (gameState != SoccerGameState::EndGame) GameState(SoccerGameState::ReadyToShoot);
  }).Owner(object());
}

// Subscribes to the result view once. A game without a ladder gets here from StartGamePlay and
// again from EndGameHandler, and a second subscription would call ExitGame twice for one result.
void SoccerGameController::LeaveWithTheResult() {
  if (leavesWithResult) return;
  leavesWithResult = true;
  settings.resultView.IfAlive([this](minigames::ResultView& r) { r.ResultGame.Add(*this, [this](bool completed) { ExitGame(completed); }); });
}

void SoccerGameController::EndGameHandler(int, bool) {
  LeaveWithTheResult();
  // The count is cleared for the score controller before EndGame is announced, so listeners to
  // that state see zero goals.
  Goals(0);
  GameState(SoccerGameState::EndGame);
  foundation::AnalyticsLogger::LogEvent(kFlows, GameplayFlow(_currentChar), "complete");
  gamePlayObject.IfAlive([](engine::Object& o) { o.Destroy(); });
}

void SoccerGameController::PlayPositiveFeedbackSounds() {
  if (!soundController || !settings.soccerSounds) return;
  const SoccerSounds::Settings& s = settings.soccerSounds->sounds;
  // A goal can play two sounds, one from each list; an empty list is skipped.
  if (!s.goalSounds.empty()) soundController->PlayRandomSound(s.goalSounds);
  if (!s.positiveFeedbackSounds.empty()) soundController->PlayRandomSound(s.positiveFeedbackSounds);
}

void SoccerGameController::PlayNegativeFeedbackSounds() {
  if (!soundController || !settings.soccerSounds) return;
  const SoccerSounds::Settings& s = settings.soccerSounds->sounds;
  if (!s.failSounds.empty()) soundController->PlayRandomSound(s.failSounds);
}

void SoccerGameController::PlayGoalFeedbackSounds(bool isWin) {
  if (isWin) {
    PlayPositiveFeedbackSounds();
    // The count goes up after the sounds have been started, as the new number may be the one that
    // ends the game.
    Goals(goals + 1);
  } else {
    PlayNegativeFeedbackSounds();
  }
}

void SoccerGameController::RestartGame() { LoadScene(kSoccerScene); }

void SoccerGameController::GotoTownScene() { LoadScene(kTownScene); }

}  // namespace soccer
