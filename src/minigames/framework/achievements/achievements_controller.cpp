/*
 * Connects the game's score to the banner and to the saved targets. Init looks up the friend and
 * building of the saved game, and ShowAchievement finds the target, picks an active score and
 * subscribes to it; if either step fails the banner is hidden and tried once more at scene start.
 * Each score change then runs through the progress mark, which answers a second after the target
 * is reached.
 */
#include "minigames/framework/achievements/achievements_controller.h"

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace minigames {

void AchievementsController::Construct(foundation::SaveSystem& system, foundation::ScoreManager& scores) {
  saveSystem = system;
  scoreManager = scores;
}

void AchievementsController::OnCreated() { Init(); }

// The game's score may only come alive as the scene starts; then the banner tries again.
void AchievementsController::OnSceneStart() {
  // Skipped after a successful first try, since a second Init would add another listener and lose
  // the id of the first.
  if (!_initilized) Init();
}

void AchievementsController::OnDestroyed() {
  // Zero means that no subscription was made, so there is nothing to remove.
  if (listener == 0) return;
  if (auto* scorable = dynamic_cast<IScorable*>(source.get())) scorable->OnScoreValueChanged().Remove(listener);
  listener = 0;
}

void AchievementsController::Init() {
  if (!saveSystem) {
    Hide();
    return;
  }
  const foundation::GameData& game = saveSystem->userData.gameData;
  if (!ShowAchievement(game.gameCharacter, game.gameBuilding)) {
    Hide();
    return;
  }
  _initilized = true;
  // A first try that failed hid the banner; shown now, it is seen and takes touches again.
  settings.canvasGroup.IfAlive([](engine::CanvasGroup& g) {
    g.SetAlpha(1.0f);
    g.SetInteractable(true);
    g.SetBlocksRaycasts(true);
  });
}

bool AchievementsController::ShowAchievement(foundation::CharactersName characterName, foundation::BuildingName buildingName) {
  foundation::ScoreManager* scores = scoreManager.get();
  // This check comes before the search for a score, so a pair without a target hides the banner
  // without logging an error.
  if (!scores || !scores->IsScoreRequired(buildingName, characterName)) return false;
  int next = scores->GetNextScore(buildingName, characterName);
  std::string icon = scores->GetCharacterScoreIcon(buildingName, characterName).value_or("");

  // One score at a time is the game's; with more than one, the first found is followed.
  IScorable* scorable = nullptr;
  for (IScorable* candidate : engine::FindObjectsOfType<IScorable>()) {
    if (candidate->IsActive()) {
      scorable = candidate;
      break;
    }
  }
  if (!scorable) {
    engine::log::Error("{}", kNoScoreSource);
    return false;
  }
  settings.progressAchievement.InitAchievement(icon, next);
  // The interface pointer is cast across to its component so that a Ref can hold it; OnDestroyed
  // casts back before removing the listener.
  source = dynamic_cast<engine::Component*>(scorable);
  listener = scorable->OnScoreValueChanged().Add(*this, [this, buildingName, characterName](int score, IScorable::OnComplete onComplete) {
    settings.progressAchievement.CheckComplete(score, [this, onComplete, buildingName, characterName](bool reached) {
      if (onComplete) onComplete(reached);
      // The saved target moves on only after the game's own callback has run. The banner keeps the
      // old number in targetCount, as the new one is read at the next Init.
      if (reached) scoreManager.IfAlive([&](foundation::ScoreManager& s) { s.MoveToNextScore(buildingName, characterName); });
    });
  });
  return true;
}

void AchievementsController::Hide() {
  settings.canvasGroup.IfAlive([](engine::CanvasGroup& g) {
    g.SetAlpha(0.0f);
    g.SetInteractable(false);
    g.SetBlocksRaycasts(false);
  });
}

void AchievementsController::CompleteAgentAchievement() { settings.agentAchievement.CompleteAchievement(); }

}  // namespace minigames
