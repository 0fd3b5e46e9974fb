/*
 * Runs what happens at the start and at the end of a game's scene. Scene start goes through Init,
 * which reads the chosen character from the save, and StartGame, which holds the needs; both are
 * virtual, so a game can add its own steps. ExitGame releases the needs, reports the outcome,
 * tells listeners, silences the sound and only then loads the town. Both Construct calls must come
 * before scene start, because the save and the needs controller are used there without a check.
 */
#include "minigames/framework/mini_game.h"

#include "characters/needs/characters_needs_controller.h"
#include "economy/drops/drops_controller.h"
#include "engine/core/engine.h"
#include "foundation/audio/audio_service.h"
#include "foundation/save/save_system.h"
#include "foundation/services/ads_service.h"
#include "foundation/services/analytics_logger.h"
#include "foundation/services/in_app_review.h"

namespace minigames {

void MiniGameNeeds::Construct(characters::CharactersNeedsController& needs) { characterNeedsController = needs; }

void MiniGame::Construct(foundation::SaveSystem& save, foundation::AudioService& sound, foundation::AdsService& ads,
                         economy::DropsController& drops) {
  saveSystem = save;
  dropsController = drops;
  soundController = sound;
  adsService = ads;
}

void MiniGame::OnSceneStart() {
  Init();
  if (adsService) adsService->ShowInterstitialAd();
  foundation::AnalyticsLogger::LogScreenName(foundation::Name(gameName));
}

void MiniGame::Init() {
  charactersName = saveSystem->userData.gameData.gameCharacter;
  StartGame(charactersName);
}

void MiniGame::StartGame(CharactersName) {
  characterNeedsController->PauseTimeDecrease(true);
  foundation::AnalyticsLogger::LogEvent("game_started", foundation::Name(gameName), foundation::Name(charactersName));
}

void MiniGame::ChooseGameplay(CharactersName) {}

// Only tells listeners that play is over; the scene stays until ExitGame is called.
void MiniGame::EndGame(bool) { OnEndGame(); }

void MiniGame::ExitGame(bool completeGame) {
  // The gift's own ending and a home tap can both ask while the town loads; the first one decides.
  if (leaving) return;
  // Set before any other step, so a listener of OnCompleteGame that calls ExitGame again returns
  // at once.
  leaving = true;
  characterNeedsController->PauseTimeDecrease(false);
  if (completeGame) {
    // The town offers a surprise after a finished game.
    dropsController->IsReadyReward = true;
    dropsController->RecentCompletedBuildingName(gameName);
    foundation::AnalyticsLogger::LogEvent("game_completed", foundation::Name(gameName), foundation::Name(charactersName));
    if (foundation::InAppReview* review = foundation::InAppReview::Instance()) review->ReportAchievement(1);
  } else {
    foundation::AnalyticsLogger::LogEvent("game_incomplete", foundation::Name(gameName), foundation::Name(charactersName));
  }
  OnCompleteGame(completeGame);
  soundController->StopSound();
  soundController->StopMusic();
  LoadScene(kTownScene);
}

void MiniGame::LoadScene(const std::string& name) { engine::LoadScene(name); }

void MiniGame::OnDestroyed() {
  // The ads service is the one optional service, so it is checked here as at the start.
  if (adsService) adsService->HideBanner();
}

}  // namespace minigames
