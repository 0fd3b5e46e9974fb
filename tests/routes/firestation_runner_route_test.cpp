// The station's road race by pointer: a crash and another go before the finish, a race lost with
// its third crash, and Jelvy's whole game: her pump, a wrong friend, the friends in order, the
// fires, and on to the shelf.
#include "firestation_route_fixture.h"
#include "minigames/firestation/fires/fire_pump.h"
#include "minigames/firestation/runner/runner.h"
#include "minigames/framework/coin_frame.h"
#include "minigames/framework/hearts_system.h"
#include "minigames/framework/helper.h"
#include "minigames/framework/progress/progress_bar_element.h"

namespace routes {
namespace {

// Plays the road race and Jelvy's truck to both of their ends, the finished game and the lost one.
// In the race a crash takes a life, and the LosePanel offers another go until the last life is
// gone; at the truck a wrong friend takes a heart. Both kinds of loss end in a popup handled by
// TakeTheLosePopup, with the step's completion flow never logged. The helpers look up their panel,
// popup or runner afresh on each call, so they follow whatever the scene shows at that moment.
class FireStationRunnerRoute : public FireStationRouteBase {
 protected:
  /// Leaves the arrows alone until the vehicle runs into the traffic; true when the crash panel shows.
  bool CrashAndWaitForThePanel(double most = 40.0) {
    // Looks every quarter second, at most 160 times by default. The lose popup ends the wait early
    // with false, so a lost race is not mistaken for one that offers another go.
    for (double waited = 0.0; waited < most; waited += 0.25) {
      if (Target("LosePanel/Window/Retry")) return true;
      if (LostPopup()) return false;
      Wait(0.25);
    }
    return false;
  }
  const engine::PlaytestTarget* LostPopup() { return Target("ResultView/Window/GetCoins"); }
  firestation::Runner* runner() { return p->game().engine().activeScene().FindObjectOfType<firestation::Runner>(true); }
};

TEST_F(FireStationRunnerRoute, ACrashGivesAnotherGoWithTheCoinsStartedAgainAndTheRoadIsFinished) {
  StartInTown("firestation-runner-crash", 0, 30);
  EnterStation();
  AnswerTheCall();
  Dress();
  ASSERT_TRUE(CrashAndWaitForThePanel()) << "the vehicle meets the traffic when nobody steers";
  Shot("runner_crash");
  ASSERT_NE(runner(), nullptr);
  // One crash of the three allowed is spent, leaving 3 - 1 = 2.
  EXPECT_EQ(runner()->lives(), 2);
  Tap(*Target("LosePanel/Window/Retry"));
  Wait(0.5);
  EXPECT_EQ(Target("LosePanel/Window/Retry"), nullptr) << "the panel goes with another go";
  // Has to be checked before driving on, because the road would add coins again.
  EXPECT_EQ(p->game().engine().activeScene().FindObjectOfType<minigames::CoinFrame>()->Coins(), 0) << "the coins start again";
  DriveToTheFinish();
  EXPECT_TRUE(Flow("runner_complete"));
  EXPECT_TRUE(AwaitInSight("Extinction Objects/Torvik Truck", 8.0)) << "the rescue follows the road";
}

TEST_F(FireStationRunnerRoute, TheThirdCrashLosesTheGameAndPaysNothing) {
  StartInTown("firestation-runner-lost", 0, 30);
  EnterStation();
  AnswerTheCall();
  Dress();
  // Only crashes 1 and 2 are retried here. The third shows no retry panel, and
  // CrashAndWaitForThePanel would return false for it, so it gets its own wait below.
  for (int crash = 1; crash < 3; ++crash) {
    ASSERT_TRUE(CrashAndWaitForThePanel()) << "crash " << crash;
    Tap(*Target("LosePanel/Window/Retry"));
    Wait(0.5);
  }
  const engine::PlaytestTarget* lost = nullptr;
  for (double waited = 0.0; waited < 40.0 && !lost; waited += 0.25) {
    lost = LostPopup();
    // No further time passes once the popup is found, so the checks below see the screen at that
    // moment.
    if (!lost) Wait(0.25);
  }
  ASSERT_NE(lost, nullptr) << "the third crash opens the lose popup";
  EXPECT_EQ(Target("LosePanel/Window/Retry"), nullptr) << "no other go after the last life";
  EXPECT_FALSE(Flow("runner_complete"));
  TakeTheLosePopup("runner_lost");
}

TEST_F(FireStationRunnerRoute, JelvyConnectsHerPumpBringsTheFriendsDownInOrderAndPlaysOnToTheShelf) {
  who = "Jelvy";
  StartInTown("firestation-jelvy", 3, 30);
  EnterStation();
  AnswerTheCall();
  Dress();
  DriveToTheFinish();
  ConnectThePump();
  auto& s = p->game().engine().activeScene();
  auto* pump = s.FindObjectOfType<firestation::FirePump>(true);
  ASSERT_NE(pump, nullptr);
  EXPECT_EQ(pump->parts().valve->step(), firestation::Valve::kDone) << "three turns of the valve";

  // At the second building two friends wait: a tap on the lower one first is a wrong one.
  auto* hearts = s.FindObjectOfType<minigames::HeartsSystem>(true);
  ASSERT_NE(hearts, nullptr);
  // The second argument is how many wrong taps to make on the way.
  TruckPlay play = RescueInOrder(*hearts, 1);
  EXPECT_EQ(play.wrongTaps, 1) << "a wrong friend costs a heart";
  // One friend at the first building and two at the second make 3.
  EXPECT_EQ(play.brought, 3) << "every friend of both buildings comes down, the second building's in order";
  // Three hearts less the one wrong tap leave 2; a heart lost on a right tap would show up here.
  EXPECT_EQ(hearts->Hearts(), 2) << "only the wrong tap cost a heart";
  EXPECT_TRUE(Flow("saving_from_buildings_complete")) << "every friend is down and every fire is out";
  EXPECT_TRUE(Sounded("CharacterLandOnMattress")) << "the friends jump onto the air bag";
  EXPECT_FALSE(Sounded("CharacterGoDownOfLadder")) << "Jelvy's truck has no ladder";
  EXPECT_EQ(s.FindObjectsOfType<minigames::ProgressBarElement>(true).size(), 5u) << "Jelvy's stage bar has a cell for the pump";
  PopBubblesAndPickTrophy();
  PartyPhotoAndHome();
  EXPECT_TRUE(Logged(R"("name":"game_completed","parameter":"FireStation","value":"Jelvy")"));
  Keep(p->Quit());
  p.reset();
  EXPECT_GT(SavedUser().value("coins", 0), 30) << "the counter's coins are paid";
  // No saved trophy is handed to StartInTown in this test, so the chosen one is the only entry.
  EXPECT_EQ(SavedUser().value("firestationTrophy", nlohmann::json::array()).size(), 1u) << "the trophy stands on the shelf";
}

TEST_F(FireStationRunnerRoute, JelvysThirdWrongFriendLosesTheGameAndPaysNothing) {
  who = "Jelvy";
  StartInTown("firestation-jelvy-lost", 3, 30);
  EnterStation();
  AnswerTheCall();
  Dress();
  DriveToTheFinish();
  ConnectThePump();
  auto* hearts = p->game().engine().activeScene().FindObjectOfType<minigames::HeartsSystem>(true);
  ASSERT_NE(hearts, nullptr);
  // Asks for as many wrong taps as there are hearts, so the last one ends the game: 3 - 3 = 0.
  TruckPlay play = RescueInOrder(*hearts, 3);
  EXPECT_EQ(play.wrongTaps, 3);
  // The hearts are read while the truck's scene is still up, before the lose popup is dealt with.
  EXPECT_EQ(hearts->Hearts(), 0) << "each wrong friend took a heart";
  EXPECT_FALSE(Flow("saving_from_buildings_complete"));
  TakeTheLosePopup("truck_lost");
}

}  // namespace
}  // namespace routes
