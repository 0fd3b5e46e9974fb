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

class FireStationRunnerRoute : public FireStationRouteBase {
 protected:
  /// Leaves the arrows alone until the vehicle runs into the traffic; true when the crash panel shows.
  bool CrashAndWaitForThePanel(double most = 40.0) {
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
  EXPECT_EQ(runner()->lives(), 2);
  Tap(*Target("LosePanel/Window/Retry"));
  Wait(0.5);
  EXPECT_EQ(Target("LosePanel/Window/Retry"), nullptr) << "the panel goes with another go";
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
  for (int crash = 1; crash < 3; ++crash) {
    ASSERT_TRUE(CrashAndWaitForThePanel()) << "crash " << crash;
    Tap(*Target("LosePanel/Window/Retry"));
    Wait(0.5);
  }
  const engine::PlaytestTarget* lost = nullptr;
  for (double waited = 0.0; waited < 40.0 && !lost; waited += 0.25) {
    lost = LostPopup();
    if (!lost) Wait(0.25);
  }
  ASSERT_NE(lost, nullptr) << "the third crash opens the lose popup";
  EXPECT_EQ(Target("LosePanel/Window/Retry"), nullptr) << "no other go after the last life";
  Wait(0.8);  // the popup has grown in
  Shot("runner_lost");
  lost = LostPopup();
  ASSERT_NE(lost, nullptr);
  Tap(*lost);
  for (int i = 0; i < 16 && scene != "TownScene"; ++i) Wait(0.5);
  EXPECT_EQ(scene, "TownScene");
  EXPECT_TRUE(Logged(R"("name":"game_incomplete","parameter":"FireStation","value":"Torvik")"));
  EXPECT_FALSE(Flow("runner_complete"));
  Keep(p->Quit());
  p.reset();
  EXPECT_EQ(SavedUser().value("coins", -1), 30) << "a lost game pays nothing";
}

TEST_F(FireStationRunnerRoute, JelvyConnectsHerPumpBringsTheFriendsDownInOrderAndPlaysOnToTheShelf) {
  who = "Jelvy";
  StartInTown("firestation-jelvy", 3, 30);
  EnterStation();
  AnswerTheCall();
  Dress();
  DriveToTheFinish();
  ASSERT_NE(AwaitTarget("Pipe End", 10.0), nullptr) << "the pump's pipe waits for a finger";
  Wait(2.5);  // the truck stops at the first building and the camera closes in on the pump
  const auto* pipe = AwaitTarget("Pipe End", 2.0);
  // The connector takes the pipe, not a finger: the child sees where it is.
  auto connector = InSight("Pump/Connector", true);
  ASSERT_TRUE(pipe && !connector.empty());
  glm::vec2 from{pipe->x, pipe->y}, to{connector.front().x, connector.front().y};
  routes::Carry(*p, [this](engine::PlaytestAnswer a) { return Keep(a); }, from, {(from + to) * 0.5f, to}, {0.0f, 0.0f}, 1.0);
  Wait(0.8);
  for (int turn = 0; turn < 3; ++turn) {
    const auto* valve = AwaitTarget("Pump/Valve", 2.0);
    ASSERT_NE(valve, nullptr) << "turn " << turn;
    Tap(*valve);
    Wait(1.2);
  }
  Wait(2.2);
  auto& s = p->game().engine().activeScene();
  auto* pump = s.FindObjectOfType<firestation::FirePump>(true);
  ASSERT_NE(pump, nullptr);
  EXPECT_EQ(pump->parts().valve->step(), firestation::Valve::kDone) << "three turns of the valve";

  // At the second building two friends wait: the lower one first is the wrong one.
  auto* hearts = s.FindObjectOfType<minigames::HeartsSystem>(true);
  ASSERT_NE(hearts, nullptr);
  bool wrongTried = false;
  int brought = 0;
  for (double spent = 0.0; spent < 150.0 && !Flow("saving_from_buildings_complete"); spent += 0.5) {
    auto listed = Keep(p->Targets());
    std::vector<const engine::PlaytestTarget*> trapped;
    const engine::PlaytestTarget *hose = nullptr, *fire = nullptr;
    auto fires = InSight("/Fire", true);
    if (!fires.empty()) fire = &fires.front();
    for (const auto& t : listed.targets) {
      if (t.path.find("/Trapped") != std::string::npos) trapped.push_back(&t);
      if (!hose && t.path.find("Hose") != std::string::npos) hose = &t;
    }
    if (trapped.size() >= 2 && !wrongTried) {
      // The higher window's friend is first in line; the lower one (further down the window) is wrong.
      const engine::PlaytestTarget* lower = trapped.front();
      for (const auto* t : trapped) {
        if (t->y > lower->y) lower = t;
      }
      int before = hearts->Hearts();
      Tap(*lower);
      Wait(0.3);
      wrongTried = hearts->Hearts() == before - 1;
      if (!wrongTried) continue;
      Shot("jelvy_wrong_friend");
    } else if (!trapped.empty()) {
      // In order: the highest window's friend first.
      const engine::PlaytestTarget* upper = trapped.front();
      for (const auto* t : trapped) {
        if (t->y < upper->y) upper = t;
      }
      size_t before = trapped.size();
      Tap(*upper);
      Wait(1.0);
      // Counted once the friend has run off (about seven seconds for the higher window).
      for (int i = 0; i < 20; ++i) {
        size_t now = 0;
        for (const auto& t : Keep(p->Targets()).targets) now += t.path.find("/Trapped") != std::string::npos;
        if (now < before) {
          ++brought;
          break;
        }
        Wait(0.5);
      }
    } else if (hose && fire) {
      glm::vec2 a{hose->x, hose->y}, b{fire->x, fire->y};
      routes::Carry(*p, [this](engine::PlaytestAnswer x) { return Keep(x); }, a, {(a + b) * 0.5f, b, b + glm::vec2{20.0f, -20.0f}},
                    {-20.0f, -10.0f}, 2.0);
    } else {
      Wait(0.5);
    }
  }
  EXPECT_TRUE(wrongTried) << "a wrong friend costs a heart";
  EXPECT_EQ(brought, 3) << "every friend of both buildings comes down, the second building's in order";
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
  EXPECT_EQ(SavedUser().value("firestationTrophy", nlohmann::json::array()).size(), 1u) << "the trophy stands on the shelf";
}

}  // namespace
}  // namespace routes
