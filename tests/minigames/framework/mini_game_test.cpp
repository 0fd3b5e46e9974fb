// A game's two ends: what the start and the exit report, the exit popup's three answers, and an
// exit that can happen only once.
#include <string>
#include <vector>

#include "economy/drops/drops_controller.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_builders.h"
#include "foundation/services/in_app_review.h"
#include "mini_game_fixture.h"

namespace minigames {
namespace {

using Lines = std::vector<std::string>;

class MiniGameEndsTest : public testing::MiniGameTest {};

TEST_F(MiniGameEndsTest, TheStartReportsWhoPlaysAndHoldsTheNeedsUntilTheGameIsLeft) {
  Start(foundation::CharactersName::Tibbet);
  EXPECT_EQ(EventLines(), (Lines{"game_started Garage Tibbet", "screen_view screen_name Garage"}));
  EXPECT_EQ(services->analytics().screen(), "Garage");
  EXPECT_EQ(game->playing(), foundation::CharactersName::Tibbet);
  EXPECT_EQ(game->journal, (Lines{"gameplay Tibbet"}));
  EXPECT_TRUE(needs().pauseAllCharactersTimeDecrease);
}

// Each way out, played by pointer: the stage button twice and the popup's collect, or home and
// the exit popup's exit.
constexpr int kFinishedGameCoins = 2 * testing::TwoStageGame::kCoinsPerStage;

struct WayOut {
  bool finish;
  const char* event;
  int achievements;
  int coins;
};

class MiniGameWayOutTest : public testing::MiniGameTest, public ::testing::WithParamInterface<WayOut> {};

TEST_P(MiniGameWayOutTest, ReportsHowTheGameEndedPaysOnlyAFinishedGameAndGoesBackToTown) {
  const WayOut c = GetParam();
  Start();
  Events();
  auto& drops = engine->appContext().Resolve<economy::DropsController>();
  drops.IsReadyReward = false;
  int coinsBefore = save().userData.GetCoins();
  foundation::InAppReview* review = foundation::InAppReview::Instance();
  int reviewBefore = review ? review->achievements() : 0;
  std::vector<bool> raised;
  game->OnCompleteGame.Add([&](bool done) { raised.push_back(done); });
  if (c.finish) {
    Tap(*stageButton);
    Tap(*stageButton);
    Run(0.6);
    Tap(*result->getCoins());
    Run(3.6);
  } else {
    Tap(*gameView->home());
    Run(0.5);
    Tap(*gameView->exitPopup()->exitGame());
    Run(0.1);
  }
  EXPECT_EQ(EventLines(), (Lines{c.event}));
  EXPECT_EQ(raised, std::vector<bool>{c.finish});
  EXPECT_EQ(SceneName(), "TownScene");
  EXPECT_FALSE(needs().pauseAllCharactersTimeDecrease);
  EXPECT_EQ(save().userData.GetCoins() - coinsBefore, c.coins);
  EXPECT_EQ(drops.IsReadyReward, c.finish) << "a surprise waits in town only after a finished game";
  EXPECT_EQ(drops.RecentCompletedBuildingName(),
            c.finish ? foundation::BuildingName::Garage : foundation::BuildingName::UNDEFINED);
  if (review) {
    EXPECT_EQ(review->achievements() - reviewBefore, c.achievements);
  }
}

INSTANTIATE_TEST_SUITE_P(Ends, MiniGameWayOutTest,
                         ::testing::Values(WayOut{true, "game_completed Garage Torvik", 1, kFinishedGameCoins},
                                           WayOut{false, "game_incomplete Garage Torvik", 0, 0}),
                         [](const auto& info) { return std::string(info.param.finish ? "Finished" : "LeftEarly"); });

TEST_F(MiniGameEndsTest, TheExitPopupsBackgroundAndContinueCloseItAndPlayGoesOn) {
  Start();
  Events();
  ExitPopup& popup = *gameView->exitPopup();
  for (bool background : {true, false}) {
    Tap(*gameView->home());
    Run(0.5);
    EXPECT_TRUE(popup.object().activeSelf());
    // The background is tapped beside the window, in the bottom left corner.
    if (background) {
      TapAt({60.0f, 60.0f});
    } else {
      Tap(*popup.continueGame());
    }
    EXPECT_FALSE(popup.object().activeSelf()) << background;
  }
  Tap(*stageButton);
  EXPECT_EQ(coinFrame->Coins(), testing::TwoStageGame::kCoinsPerStage);
  Run(0.2);
  EXPECT_EQ(SceneName(), "Garage");
  EXPECT_TRUE(EventLines().empty());
}

TEST_F(MiniGameEndsTest, TheExitPopupCoversWhatTheGameBuiltAfterIt) {
  Start();
  // A station's button and the pointing hand come after the game view in the canvas.
  engine::Button& later = engine::MakeButton(canvas->object(), "ui/button_play", nullptr, "Later Button");
  later.rect().CentreOn(engine::Anchor::BottomLeft, {90.0f, 90.0f});
  int pressed = 0;
  later.OnClick.Add([&] { ++pressed; });
  ExitPopup& popup = *gameView->exitPopup();
  Tap(*gameView->home());
  Run(0.5);
  Tap(later);
  EXPECT_EQ(pressed, 0) << "the shade takes the tap";
  EXPECT_FALSE(popup.object().activeSelf());
  engine::Object& root = *canvas->object().Find("GameView");
  EXPECT_GT(root.siblingIndex(), helper->object().siblingIndex()) << "the hand stays behind the question";
  Tap(later);
  EXPECT_EQ(pressed, 1) << "with the popup gone the game's button works";
}

TEST_F(MiniGameEndsTest, OnlyTheFirstExitOfASceneCounts) {
  Start();
  Events();
  int raised = 0;
  game->OnCompleteGame.Add([&](bool) { ++raised; });
  // The gift's own ending, the exit popup and the result popup, all before the town has loaded.
  game->ExitGame(true);
  gameView->exitPopup()->ExitGame();
  result->Hide();
  game->ExitGame(false);
  EXPECT_EQ(EventLines(), (Lines{"game_completed Garage Torvik"}));
  EXPECT_EQ(raised, 1);
  Run(0.1);
  EXPECT_EQ(SceneName(), "TownScene");
}

}  // namespace
}  // namespace minigames
