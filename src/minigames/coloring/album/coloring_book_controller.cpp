/*
 * Runs one visit to the colouring album, from the loaded book to the return to the town.
 * OnGameLoaded starts StartGame, which pauses the needs, counts the entry and shows the coins
 * earned by finished pages. Both ways out meet in CompleteGame: a win goes through the result view
 * to PaidAndLeaving, a plain exit goes straight to LeaveForTown. The counts are kept in Prefs
 * under art_school_entered and number_of_colorings, so they outlast the scene.
 */
#include "minigames/coloring/album/coloring_book_controller.h"

#include <cmath>

#include "characters/needs/characters_needs_controller.h"
#include "economy/rewards/reward_manager.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/scene/scene_names.h"
#include "foundation/services/analytics_logger.h"
#include "minigames/framework/coin_frame.h"
#include "minigames/framework/game_view.h"
#include "minigames/framework/result_view.h"

namespace coloring {

engine::Ref<ColoringBookController> ColoringBookController::instance_;

namespace {
constexpr const char* kFlows = "art_school_flows";
constexpr const char* kArtSchool = "ArtSchool";
}  // namespace

// Asks for the key twice with different fallbacks: a stored number gives the same answer both
// times, even -1, while a value that cannot be read as a number gives back -1 and then -2.
int ReadCount(const char* key, int fallback) {
  if (engine::Prefs::HasKey(key) && engine::Prefs::GetInt(key, -1) == -1 && engine::Prefs::GetInt(key, -2) == -2) {
    engine::log::Warning("{} is not a number; it counts as {}", key, fallback);
    return fallback;
  }
  return engine::Prefs::GetInt(key, fallback);
}

void ColoringBookController::Construct(economy::RewardManager& rewards, characters::CharactersNeedsController& needsController) {
  rewardManager = rewards;
  needs = needsController;
}

ColoringBookController* ColoringBookController::Instance() {
  if (auto* live = instance_.get()) return live;
  engine::log::Error("ColoringBookController instance is null!");
  return nullptr;
}

void ColoringBookController::OnCreated() { instance_ = this; }

void ColoringBookController::OnDestroyed() {
  // A newer album may already have taken instance_; only the one still registered clears it.
  if (instance_.get() == this) instance_ = nullptr;
}

void ColoringBookController::OnSceneStart() {
  OnGameLoaded.Add(*this, [this](foundation::CharactersName who) { StartGame(who); });
}

void ColoringBookController::StartGame(foundation::CharactersName who) {
  int entered = ReadCount("art_school_entered", 0);
  // The field holds the entries before this one, so a first visit sees 0 while 1 is stored.
  numberUserEnteredTheAlbumSceneAfterColoring = entered;
  engine::Prefs::SetInt("art_school_entered", entered + 1);
  charactersName = who;
  if (needs) needs->PauseTimeDecrease(true);
  int amount = ReadCount("number_of_colorings", 0) * kCoinsPerColoring;
  // Three finished pages make 3 * 60 = 180 coins. Clearing the home button's earlier handlers
  // leaves collecting as its one action; with nothing earned they stay as they were.
  if (amount > 0) {
    if (auto* home = settings.homeButton.get()) {
      home->OnClick.Clear();
      home->OnClick.Add(*this, [this] { CompleteGame(true); });
    }
    if (auto* coins = settings.coinFrame.get()) coins->IncreeseCoins(amount);
  }
  if (entered == 0) foundation::AnalyticsLogger::LogEvent("game_started", kArtSchool, foundation::Name(who));
  if (auto* view = settings.gameView.get()) view->ExitGame.Add(*this, [this] { CompleteGame(false); });
}

void ColoringBookController::CompleteGame(bool isWin) {
  // A second tap, or the exit popup after the home button, must not log, unlock or pay twice.
  if (ending) return;
  ending = true;
  foundation::AnalyticsLogger::LogEvent(kFlows, "album_reenter", numberUserEnteredTheAlbumSceneAfterColoring);
  // This way out leaves number_of_colorings alone, so the next entry counts the same pages again.
  if (!isWin) {
    foundation::SoundManager::Instance().StopBackgroundMusic();
    foundation::AnalyticsLogger::LogEvent("game_incomplete", kArtSchool, foundation::Name(charactersName));
    LeaveForTown();
    return;
  }
  foundation::AnalyticsLogger::LogEvent("game_completed", kArtSchool, foundation::Name(charactersName));
  // Subscribed before Show, so closing the view cannot go unheard.
  if (auto* result = settings.resultView.get()) result->ExitGame.Add(*this, [this] { PaidAndLeaving(); });
  if (auto* rewards = rewardManager.get(); rewards && !rewards->IsBuildingOpen(foundation::BuildingName::ArtSchool)) {
    // An album opened before the art school is bought (straight from a test's run) has no book to advance.
    engine::log::Info("the art school is not open; its book waits");
  } else if (rewards) {
    if (rewards->IsNextBuildingOpen(foundation::BuildingName::ArtSchool)) {
      rewards->UnlockNextReward(foundation::BuildingName::ArtSchool, foundation::RevicedByType::In_game);
    } else {
      engine::Prefs::SetInt("building_to_unlock", static_cast<int>(rewards->NextBuilding(foundation::BuildingName::ArtSchool)));
    }
  }
  if (auto* result = settings.resultView.get()) {
    result->Show(settings.coinFrame ? settings.coinFrame->Coins() : 0, true);
  } else {
    PaidAndLeaving();
  }
}

void ColoringBookController::PaidAndLeaving() {
  int n = ReadCount("number_of_colorings", 0);
  foundation::AnalyticsLogger::LogEvent(kFlows, "finished_colorings_in_one_entry", n);
  // An album won on its first entry since the town has no earlier entries to share them among.
  int per100 = 0;
  if (numberUserEnteredTheAlbumSceneAfterColoring > 0) {
    // Three pages over two earlier entries give 150. The cast to double keeps one page over three
    // entries at 33 instead of 0.
    per100 = static_cast<int>(std::nearbyint(static_cast<double>(n) / numberUserEnteredTheAlbumSceneAfterColoring * 100.0));
  }
  foundation::AnalyticsLogger::LogEvent(kFlows, "finished_colorings_per_100_reentry", per100);
  // These pages are now paid; without the zero the next StartGame would offer their coins again.
  engine::Prefs::SetInt("number_of_colorings", 0);
  foundation::SoundManager::Instance().StopBackgroundMusic();
  LeaveForTown();
}

void ColoringBookController::LeaveForTown() {
  // Undoes the pause made in StartGame; both endings pass here before the town loads.
  if (needs) needs->PauseTimeDecrease(false);
  engine::LoadScene(foundation::kTownScene);
}

}  // namespace coloring
