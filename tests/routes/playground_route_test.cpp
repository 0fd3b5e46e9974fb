// The playground played through by pointer alone, from the town: Tibbet jumps the turning rope up
// to the target and is paid for every turn; Tibbet who stops jumping loses the three hearts and is
// still paid for the turns cleared; and leaving by the home button during the countdown pays nothing.
#include <gtest/gtest.h>

#include <string>

#include "minigames/framework/coin_frame.h"
#include "playground_route_fixture.h"

namespace {

// Helpers for the one-button rope game; the base fixture times the presses and these say what to
// press and what to read.
class PlaygroundRoute : public routes::PlaygroundRouteBase {
 protected:
  // The result of Press is dropped, so a press that finds no button does nothing, yet JumpTheRope
  // still counts it as a jump.
  void JumpButton() { Press("Jump Panel/Jump"); }
  // Target finds only what a press can reach now, so this turns true once the collect button can
  // really be tapped.
  bool PopupUp() { return Target("Window/GetCoins") != nullptr; }
  // Unlike Offered, this does not ask whether the label is active, and it gives -1 when there is
  // no such label.
  int PointsShown() {
    for (engine::Label* l : engine::FindObjectsOfType<engine::Label>()) {
      if (l->object().path().ends_with("/Points/Count")) return std::stoi(l->text());
    }
    return -1;
  }
};

TEST_F(PlaygroundRoute, TibbetJumpsTheRopeToTheTargetAndIsPaid) {
  StartInTown("playground-tibbet", 1, "Tibbet");
  EnterPlayground();
  Wait(1.0);
  EXPECT_TRUE(Logged(R"("name":"game_started","parameter":"Playground","value":"Tibbet")"));
  EXPECT_TRUE(Flow("jump_rope_Tibbet", "start"));
  Shot("countdown");
  EXPECT_NE(AwaitTarget("Jump Panel/Jump", 3.0), nullptr) << "the jump button waits at the bottom right";
  // The first round starts by itself; the start button belongs to the restart after a catch.
  EXPECT_EQ(Target("Start Panel/Start"), nullptr);

  // PopupUp is asked before every tick, so play stops as soon as the popup answers; 45 seconds is
  // only the upper limit.
  int jumps = JumpTheRope(45.0, [this] { JumpButton(); }, [this] { return PopupUp(); });
  EXPECT_GE(jumps, 10) << "the target is ten turns";
  ASSERT_TRUE(PopupUp()) << "the popup comes once the target is reached";
  Wait(0.6);  // the popup has grown to its size
  Shot("won");
  EXPECT_TRUE(Flow("jump_rope_Tibbet", "completed"));
  // Read before collecting, because the popup and its label are gone once the town is back.
  const int offered = Offered();
  EXPECT_GE(offered, 300) << "30 coins for every turn cleared";
  EXPECT_EQ(offered, 30 * PointsShown());

  ASSERT_TRUE(CollectAndGoHome());
  EXPECT_TRUE(Logged(R"("name":"game_completed","parameter":"Playground","value":"Tibbet")"));
  EXPECT_FALSE(Logged("game_incomplete"));
  // Quitting makes the game save, so the folder is read only after this. TearDown calls Close
  // again, which then does nothing.
  Close();
  // Ten turns cleared would give 40 + 30 * 10 = 340 coins.
  EXPECT_EQ(SavedCoins(), routes::kPlaygroundStartCoins + offered);
  EXPECT_TRUE(Saved("RewardsSaver"));
  const std::string scores = Record("ScoreSaver").dump();
  // The record is matched as text: dump writes no spaces and sorts the keys, so the order and the
  // spelling here must match the saved keys exactly. Building 12 is the playground and name 1 is
  // Tibbet's number.
  EXPECT_NE(scores.find(R"({"building":12,"characterScoreDatas":[{"lastRequierdScore":10,"name":1}]})"), std::string::npos)
      << "the target Tibbet reached is kept, so the next one is higher: " << scores;
}

TEST_F(PlaygroundRoute, TibbetWhoStopsJumpingLosesEveryHeartAndIsPaidForTheTurnsCleared) {
  StartInTown("playground-tibbet-still", 1, "Tibbet");
  EnterPlayground();
  int cleared = 0;
  // This counts presses, not turns cleared, and play ends right after the third press. That is why
  // only two points are required below.
  JumpTheRope(20.0, [&] { JumpButton(); ++cleared; }, [&] { return cleared >= 3; });
  int starts = 0;
  // From here nobody jumps; the loop only restarts the rope until the third catch brings the popup
  // instead of the button.
  for (double t = 0.0; t < 40.0 && !PopupUp(); t += 0.5) {
    Wait(0.5);
    // After each catch the start button sets the rope going again.
    if (Press("Start Panel/Start")) {
      ++starts;
      if (starts == 1) Shot("caught");
    }
  }
  EXPECT_EQ(starts, 2) << "the start button comes back after the first two catches, not the third";
  ASSERT_TRUE(PopupUp());
  Shot("lost");
  EXPECT_TRUE(Flow("jump_rope_Tibbet", "incomplete"));
  EXPECT_FALSE(Flow("jump_rope_Tibbet", "completed"));
  const int points = PointsShown();
  EXPECT_GE(points, 2) << "the turns jumped count";
  EXPECT_EQ(Offered(), 30 * points) << "a lost game still pays 30 coins for every turn cleared";
  const int offered = Offered();
  ASSERT_TRUE(CollectAndGoHome());
  EXPECT_TRUE(Logged(R"("name":"game_incomplete","parameter":"Playground","value":"Tibbet")"));
  EXPECT_FALSE(Logged("game_completed"));
  Close();
  EXPECT_EQ(SavedCoins(), routes::kPlaygroundStartCoins + offered);
}

TEST_F(PlaygroundRoute, HomeDuringTheCountdownLeavesWithNothingEarned) {
  StartInTown("playground-home", 1, "Tibbet");
  EnterPlayground();
  // The home button once the opening advert card has gone, while the countdown still runs.
  Wait(2.2);
  ASSERT_TRUE(Press("GameView/Home"));
  Wait(0.8);
  // A null target means that no press can reach the button, not that it has left the scene.
  EXPECT_EQ(Target("Jump Panel/Jump"), nullptr) << "the question covers the game";
  Shot("exit_popup");
  ASSERT_TRUE(Press("ExitPopup/Window/Exit"));
  for (int i = 0; i < 12 && scene != "TownScene"; ++i) Wait(0.5);
  EXPECT_EQ(scene, "TownScene");
  EXPECT_TRUE(Logged(R"("name":"game_incomplete","parameter":"Playground","value":"Tibbet")"));
  EXPECT_FALSE(Logged("game_completed"));
  Close();
  EXPECT_EQ(SavedCoins(), routes::kPlaygroundStartCoins);
}

}  // namespace

namespace {

class PlaygroundFriends : public routes::PlaygroundRouteBase {
 protected:
  bool PopupUp() { return Target("Window/GetCoins") != nullptr; }
  // Reads the first label whose path ends with the suffix, whether active or not, and gives -1
  // when none does.
  int Label(const std::string& suffix) {
    for (engine::Label* l : engine::FindObjectsOfType<engine::Label>()) {
      if (l->object().path().ends_with(suffix)) return std::stoi(l->text());
    }
    return -1;
  }
  /// The leg Grizzet's cloud asks for, as the child sees it: "left", "right", or empty while it is hidden.
  std::string AskedLeg() {
    for (engine::SpriteRenderer* r : engine::FindObjectsOfType<engine::SpriteRenderer>()) {
      if (!r->object().path().ends_with("Leg Cloud/Icon") || !r->object().activeInHierarchy()) continue;
      // Any icon whose sprite name does not end in "left" is read as the right leg.
      return r->spriteName().ends_with("left") ? "left" : "right";
    }
    return {};
  }
  // Anything other than "left" presses the right leg, an empty answer included.
  void PressLeg(const std::string& leg) { Press(leg == "left" ? "Legs Panel/Left Leg" : "Legs Panel/Right Leg"); }
};

TEST_F(PlaygroundFriends, GrizzetJumpsOnlyOnTheLegTheCloudAsksFor) {
  StartInTown("playground-grizzet", 4, "Grizzet");
  EnterPlayground();
  EXPECT_NE(AwaitTarget("Legs Panel/Left Leg", 3.0), nullptr);
  EXPECT_NE(Target("Legs Panel/Right Leg"), nullptr);
  EXPECT_EQ(Target("Jump Panel/Jump"), nullptr) << "Grizzet has the two leg buttons, not the one";
  for (double t = 0.0; t < 3.0 && AskedLeg().empty(); t += 0.1) Wait(0.1);
  ASSERT_FALSE(AskedLeg().empty()) << "the cloud asks for a leg as the rope starts";
  Shot("cloud");

  // The other leg's button, as the rope comes down: no hop, and the rope catches the feet.
  bool wrongTried = false;
  JumpTheRope(4.0, [&] {
    // The rope can come down more than once in four seconds; only the first pass gets the wrong
    // press.
    if (wrongTried) return;
    wrongTried = true;
    // Sounds kept from earlier would spoil the check below, so the list holds only what is heard
    // from this press on.
    sounds.clear();
    PressLeg(AskedLeg() == "left" ? "right" : "left");
  }, [&] { return Target("Start Panel/Start") != nullptr; });
  // Without this, the sound check could pass with no wrong leg ever pressed.
  ASSERT_TRUE(wrongTried);
  for (const auto& s : sounds) EXPECT_NE(s, "rope_hop") << "the other leg does not hop";
  ASSERT_TRUE(Press("Start Panel/Start")) << "caught, the start button comes";

  // The leg is read afresh at each press, so a change in the cloud between turns is followed.
  int jumps = JumpTheRope(45.0, [&] { PressLeg(AskedLeg()); }, [this] { return PopupUp(); });
  EXPECT_GE(jumps, 10);
  ASSERT_TRUE(PopupUp());
  EXPECT_TRUE(Flow("jump_rope_Grizzet", "completed"));
  const int offered = Offered();
  EXPECT_GE(offered, 300);
  ASSERT_TRUE(CollectAndGoHome());
  EXPECT_TRUE(Logged(R"("name":"game_completed","parameter":"Playground","value":"Grizzet")"));
  Close();
  EXPECT_EQ(SavedCoins(), routes::kPlaygroundStartCoins + offered);
}

TEST_F(PlaygroundFriends, FennabyTapsTheCoinBubblesAndTheirCoinsArePaidWithThePoints) {
  StartInTown("playground-fennaby", 11, "Fennaby");
  EnterPlayground();
  int taken = 0, bubbleCoins = 0;
  double sinceLook = 0.0;
  bool shot = false;
  // The stop condition runs on every tick, so it also serves to read the counter and tap bubbles
  // while the rope is being jumped.
  JumpTheRope(50.0, [this] { Press("Jump Panel/Jump"); }, [&] {
    sinceLook += routes::kTick;
    // Looks about every 30 ticks; between looks it answers false, so the popup may be noticed up
    // to half a second late.
    if (sinceLook < 0.5) return false;
    sinceLook = 0.0;
    // The game's counter, as it reads before the popup hides it.
    for (auto* frame : engine::FindObjectsOfType<minigames::CoinFrame>()) {
      if (frame->object().name() == "CoinFrame") bubbleCoins = std::stoi(frame->text()->text());
    }
    if (const auto* bubble = Target("Coin Bubble")) {
      if (!shot) {
        Shot("bubble");
        shot = true;
      }
      Tap(*bubble);
      ++taken;
    }
    return PopupUp();
  });
  EXPECT_GE(taken, 2) << "a new bubble floats up after each one taken";
  const int points = Label("/Points/Count");
  EXPECT_GT(bubbleCoins, 0) << "the bubbles' coins are on the counter";
  ASSERT_TRUE(PopupUp());
  // A bubble coin is multiplied like a point: 10 points and 4 bubble coins would offer 30 * 14 =
  // 420.
  EXPECT_EQ(Offered(), 30 * (points + bubbleCoins));
  const int offered = Offered();
  ASSERT_TRUE(CollectAndGoHome());
  Close();
  EXPECT_EQ(SavedCoins(), routes::kPlaygroundStartCoins + offered);
}

class PlaygroundSwing : public PlaygroundFriends {
 protected:
  /// Keeps the seat upright for at most `seconds` by pressing the arrow against its lean, as a
  /// child watching it would. Stops once the popup is up.
  void Balance(double seconds) {
    std::optional<float> before;
    // Starts above the 0.3 second gap so that the first press need not wait.
    double sincePress = 1.0;
    // PopupUp is asked only while the tenths digit of t is zero, about two steps in each second,
    // rather than on every step.
    for (double t = 0.0; t < seconds && !(static_cast<int>(t * 10) % 10 == 0 && PopupUp()); t += 0.05) {
      Wait(0.05);
      sincePress += 0.05;
      auto seat = routes::InSight("Hinge/Seat", true);
      if (seat.empty()) continue;
      float lean = seat.front().x - 640.0f;
      // Looks four steps (0.2 seconds) ahead at the present speed. A lean going from 6 to 10
      // pixels gives 10 + 4 * 4 = 26, so the push comes while the lean itself is still under 12.
      float ahead = before ? lean + 4.0f * (lean - *before) : lean;
      before = lean;
      // Presses stay at least 0.3 seconds apart, and small leans are left alone. The last lean is
      // stored before this test, so skipped steps still keep the speed right.
      if (sincePress < 0.3 || std::abs(ahead) < 12.0f) continue;
      Press(ahead > 0.0f ? "Swing Panel/Push Left" : "Swing Panel/Push Right");
      sincePress = 0.0;
    }
  }
};

TEST_F(PlaygroundSwing, ScowloxBalancesForAMinuteAndIsPaidTheLastRidesPoints) {
  StartInTown("playground-scowlox", 5, "Scowlox");
  EnterPlayground();
  EXPECT_TRUE(Flow("swinging", "start"));
  EXPECT_NE(AwaitTarget("Swing Panel/Push Left", 3.0), nullptr);
  Wait(1.2);
  Shot("upright");
  // Balance never presses the start button, so the 75 seconds leave room for one full minute's
  // ride, not for a restart after a fall.
  Balance(75.0);
  ASSERT_TRUE(PopupUp()) << "a minute upright ends the game";
  Wait(0.6);  // the popup has grown to its size
  Shot("won");
  EXPECT_TRUE(Flow("swinging", "complete"));
  const int offered = Offered();
  EXPECT_GT(offered, 0);
  EXPECT_EQ(offered % 10, 0) << "ten points every two seconds of the last ride";
  // The swing pays one coin a point, where the rope pays thirty.
  EXPECT_EQ(offered, Label("/Points/Count")) << "the points of the ride, as the counter shows them";
  ASSERT_TRUE(CollectAndGoHome());
  EXPECT_TRUE(Logged(R"("name":"game_completed","parameter":"Playground","value":"Scowlox")"));
  Close();
  EXPECT_EQ(SavedCoins(), routes::kPlaygroundStartCoins + offered);
  EXPECT_TRUE(Saved("RewardsSaver"));
}

TEST_F(PlaygroundSwing, ScowloxLeftToTheMotorFallsThreeTimesAndGetsNothing) {
  StartInTown("playground-scowlox-falls", 5, "Scowlox");
  EnterPlayground();
  int starts = 0;
  bool fallShot = false;
  // No arrow is pressed here; the loop only photographs the first big lean and restarts the ride
  // after a fall.
  for (double t = 0.0; t < 60.0 && !PopupUp(); t += 0.25) {
    Wait(0.25);
    auto seat = routes::InSight("Hinge/Seat", true);
    if (!fallShot && !seat.empty() && std::abs(seat.front().x - 640.0f) > 60.0f) {
      Shot("falling");
      fallShot = true;
    }
    if (Press("Start Panel/Start")) ++starts;
  }
  EXPECT_EQ(starts, 2);
  ASSERT_TRUE(PopupUp());
  // Offered gives -1 when it finds no label, so zero proves that the popup really shows 0.
  EXPECT_EQ(Offered(), 0);
  EXPECT_FALSE(Flow("swinging", "complete"));
  ASSERT_TRUE(CollectAndGoHome());
  EXPECT_TRUE(Logged(R"("name":"game_incomplete","parameter":"Playground","value":"Scowlox")"));
  Close();
  EXPECT_EQ(SavedCoins(), routes::kPlaygroundStartCoins);
}

}  // namespace
