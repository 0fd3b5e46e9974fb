// The result popup: which title a result earns, and taking the coins once, doubled or not.
#include <string>
#include <vector>

#include "engine/ui/label.h"
#include "foundation/services/ads_service.h"
#include "mini_game_fixture.h"

namespace minigames {
namespace {

using Lines = std::vector<std::string>;

// Plays the result popup in a started game and checks what it shows, what it pays and in which
// order it reports its end. SetUp opens the scene and adds listeners beside the game's own, so a
// result still leads to ExitGame and the town while the journal records the order. The journal and
// the starting coins live in the fixture, which lets tests read them after the scene has changed.
// Payment is measured as the difference from those starting coins, and the Runs step through the
// coin flight and the exit that follows it.
class ResultViewTest : public testing::MiniGameTest {
 protected:
  void SetUp() override {
    MiniGameTest::SetUp();
    Start();
    result->ResultGame.Add([this](bool done) { journal.push_back(done ? "result completed" : "result lost"); });
    result->ExitGame.Add([this] { journal.push_back("exit"); });
    result->OnShow.Add([this] { journal.push_back("shown"); });
    coinsBefore = save().userData.GetCoins();
  }
  int Earned() { return save().userData.GetCoins() - coinsBefore; }
  std::string Amount() { return result->object().FindDeep("Amount")->GetInChildren<engine::Label>()->text(); }
  foundation::AdsService& ads() { return engine->appContext().Resolve<foundation::AdsService>(); }

  Lines journal;
  int coinsBefore = 0;
};

TEST_F(ResultViewTest, TheTitleGrowsWithTheCoinsAndALostOrShortGameGetsTheKindTitle) {
  struct Case {
    int coins;
    bool completed;
    int target;  // 0: the game sets no goal
    int reached;
    const char* title;
    // Whether OnShow is raised, not whether the popup appears: a title is set in every case. A
    // completed game with no coins or a missed goal stays silent, while a lost game with 9 coins
    // still raises it.
    bool shown;
  };
  for (Case c : {Case{4, true, 0, 0, "Title1", true}, Case{6, true, 0, 0, "Title2", true}, Case{8, true, 0, 0, "Title3", true},
                 Case{0, true, 0, 0, "LoseTitle", false}, Case{9, false, 0, 0, "LoseTitle", true},
                 Case{8, true, 5, 3, "LoseTitle", false}, Case{8, true, 5, 5, "Title3", true}}) {
    journal.clear();
    // The goal is kept in the save and the count reached in the popup, and both must be set before
    // Show picks the title. With a goal of 5, reaching 3 loses despite 8 coins, while reaching 5
    // earns the title for 8.
    save().userData.gameData.targetCount = c.target;
    result->SetGoalCount(c.reached);
    result->Show(c.coins, c.completed);
    ASSERT_NE(result->shownTitle(), nullptr);
    EXPECT_EQ(result->shownTitle()->name(), c.title) << c.coins << " " << c.completed << " " << c.reached;
    EXPECT_EQ(Amount(), std::to_string(c.coins));
    EXPECT_EQ(journal, c.shown ? Lines{"shown"} : Lines{}) << c.coins;
    EXPECT_FALSE(coinFrame->object().activeSelf()) << "the game's counter makes way";
    EXPECT_FALSE(gameView->home()->object().activeSelf());
  }
}

// Restart acts as collect.
class ResultCollectTest : public ResultViewTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ResultCollectTest, PaysTheCoinsOnceThenEndsTheGame) {
  result->Show(6, true);
  Run(0.6);
  // Drops the "shown" entry, so the journal below holds only the ending.
  journal.clear();
  engine::Button& button = GetParam() ? *result->restart() : *result->getCoins();
  Tap(button);
  Tap(button);
  // The coins land between about 1.4 and 1.6 s after the taps, and the ending is reported only
  // later, so the pay is in the save before the scene is left.
  Run(1.4);
  EXPECT_EQ(Earned(), 0) << "the coins fly for a while first";
  Run(0.2);
  EXPECT_EQ(Earned(), 6);
  EXPECT_TRUE(journal.empty());
  Run(1.9);
  EXPECT_EQ(journal, (Lines{"result completed", "exit"}));
  EXPECT_EQ(Earned(), 6) << "the second tap paid nothing";
  EXPECT_EQ(SceneName(), "TownScene");
}

// False taps the collect button and true taps restart; both must give the same result.
INSTANTIATE_TEST_SUITE_P(Buttons, ResultCollectTest, ::testing::Bool());

TEST_F(ResultViewTest, TheAdvertDoublesTheCoinsAndCollectsThemWithoutAnotherTap) {
  result->Show(5, true);
  Run(0.6);
  Tap(*result->getDoubleCoins());
  Run(3.2);  // the advert plays
  EXPECT_EQ(Amount(), "10");
  EXPECT_FALSE(result->getCoins()->interactable()) << "the buttons are off at once";
  Tap(*result->getCoins());
  // Allows a second for the collecting to begin by itself, on top of the 1.6 s within which tapped
  // coins land in the test above.
  Run(1.0 + 1.6);
  EXPECT_EQ(Earned(), 10);
  Run(2.0);
  EXPECT_EQ(Earned(), 10);
  EXPECT_EQ(journal, (Lines{"shown", "result completed", "exit"}));
}

TEST_F(ResultViewTest, ARewardHeardWhileHiddenOrAfterTheFirstIsIgnored) {
  // Raises the advert's reward directly, with no advert played and the popup not yet shown.
  ads().OnGiveReward();
  Run(1.5);
  EXPECT_FALSE(result->object().activeSelf());
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(Earned(), 0);

  result->Show(3, true);
  Run(engine::kTickSeconds);
  ads().OnGiveReward();
  // Only the first reward doubles: 3 becomes 6, where a second doubling would show 12.
  ads().OnGiveReward();
  EXPECT_EQ(Amount(), "6");
  Run(5.0);
  EXPECT_EQ(Earned(), 6);
  ads().OnGiveReward();
  Run(5.0);
  EXPECT_EQ(Earned(), 6);
  EXPECT_EQ(journal, (Lines{"shown", "result completed", "exit"}));
}

TEST_F(ResultViewTest, TheGamesCounterFliesToTheChildsOwnTotalThatCountsThemIn) {
  // As the end gift collects, from a routine of its own: the popup's content stays away.
  save().userData.ChangeCoins(30);
  coinFrame->IncreeseCoins(12);
  CoinFrame* totalFrame = result->object().FindDeep("TotalCoins")->Get<CoinFrame>();
  ASSERT_TRUE(totalFrame && totalFrame->text());
  // The routine runs on the game's counter because the popup is never shown here, which is also
  // why the journal has no "shown". The 30 coins were added after SetUp noted the starting sum, so
  // Earned ends at 30 + 12 = 42.
  coinFrame->StartRoutine(result->CollectMiniGameCoinsAndExit(*coinFrame));
  Run(0.5);
  EXPECT_EQ(totalFrame->text()->text(), std::to_string(coinsBefore + 30)) << "the total the child has, before the coins land";
  Run(1.5);
  EXPECT_EQ(totalFrame->text()->text(), std::to_string(coinsBefore + 42)) << "and with the game's coins once they have";
  EXPECT_EQ(Earned(), 42);
  Run(2.5);
  EXPECT_EQ(journal, (Lines{"result completed", "exit"}));
}

TEST_F(ResultViewTest, NoCoinsNoAdvertAndTheGameStillEnds) {
  result->Show(0, true);
  Run(0.6);
  Tap(*result->getDoubleCoins());
  Run(3.5);
  EXPECT_EQ(Amount(), "0");
  Tap(*result->getCoins());
  // The ending keeps its usual length even with nothing to pay. The journal has no "shown" because
  // a completed game with 0 coins does not raise OnShow.
  Run(3.6);
  EXPECT_EQ(Earned(), 0);
  EXPECT_EQ(journal, (Lines{"result completed", "exit"}));
}

}  // namespace
}  // namespace minigames
