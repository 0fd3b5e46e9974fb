/*
 * Passes the count of successes on to the score's listeners and turns their verdict into the end
 * of the game. A change of the count or of the attempt leads to Report, whose callback raises
 * OnEndGame. Coins are summed separately, row by row of the shot table.
 */
#include "minigames/soccer/soccer_score_controller.h"

#include <string>

#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "minigames/soccer/soccer_game_controller.h"

namespace soccer {

void ScoreItemView::UpdateScoreItem(bool isGoal) {
  settings.ballIcon.IfAlive([&](engine::Image& i) { i.SetColor(isGoal ? settings.goalColor : settings.failColor); });
}

void ScoreItemView::InitItem(const std::string& text) {
  settings.coinLabel.IfAlive([&](engine::Label& l) { l.SetText(text); });
}

void ScoreItemView::SetActiveState(bool state) { object().SetActive(state); }

void SoccerScoreController::Construct(SoccerGameController& controller, std::vector<minigames::Reward>& rewards) {
  soccerGameController = controller;
  // The table is copied, so later changes to the caller's list don't show here.
  shotReward = rewards;
}

bool SoccerScoreController::IsActive() const { return object().activeInHierarchy(); }

void SoccerScoreController::OnSceneStart() {
  SetCurrentReward();
  onGoalsNumberChanged.Add(*this, &SoccerScoreController::Report);
}

void SoccerScoreController::Report(int goals) {
  // The count is captured by value: the end is told with the count of this very report, even if
  // the answer comes later.
  onScoreValueChanged(goals, [this, goals](bool completed) { OnEndGame(goals, completed); });
}

void SoccerScoreController::GlobalAttempt(int attempt) {
  globalAttempt = attempt;
  Report(soccerGameController ? soccerGameController->Goals() : 0);
}

// The row is chosen by rewardIndex, the strip's item by globalAttempt. At the start these are 1
// and 0, so the first item shows the coins of shot 1. An attempt outside the strip changes
// nothing.
void SoccerScoreController::SetCurrentReward() {
  const minigames::Reward* row = nullptr;
  for (const auto& r : shotReward) {
    if (r.shot == rewardIndex) {
      row = &r;
      break;
    }
  }
  if (globalAttempt < 0 || globalAttempt >= static_cast<int>(settings.scoreItemList.size())) return;
  currentItem = settings.scoreItemList[static_cast<size_t>(globalAttempt)];
  if (!row) {
    // The item's label stays empty; the strip still shows the ball.
    engine::log::Warning("The shot table has no row for shot {}", rewardIndex);
    currentItem.IfAlive([](ScoreItemView& v) { v.SetActiveState(true); });
    return;
  }
  currentItem.IfAlive([row](ScoreItemView& v) {
    v.InitItem(std::to_string(row->coins));
    v.SetActiveState(true);
  });
}

// Only a success moves on to the next row. With rows of 5 and 10 coins, a win, a miss and a win
// give 15. A missing row pays nothing but is still passed.
void SoccerScoreController::CalculateCoins(bool isWin) {
  if (!isWin) return;
  for (const auto& r : shotReward) {
    if (r.shot == rewardIndex) {
      coins += r.coins;
      break;
    }
  }
  ++rewardIndex;
}

}  // namespace soccer
