// The rescues at sea and on the island, played from the town by pointer alone: Dunmo's helicopter
// lifts every stranded friend and douses every fire; Dabbit's boat throws a ring to each sinking
// friend; and a friend left to sink loses the game with nothing paid.
#include <cmath>
#include <string>
#include <vector>

#include "firestation_route_fixture.h"

namespace routes {
namespace {

class RescueRoute : public FireStationRouteBase {
 protected:
  /// The drive, seen as the child sees it: the vehicle goes by itself;
  /// the child moves it off the line of whatever car is close ahead, onto a line that is clear,
  /// and takes the retry after a crash. It knows Dunmo's road of two lines, further apart.
  void Drive() {
    for (int i = 0; i < 400 && !Flow("runner_complete"); ++i) {
      Keep(p->Targets());
      if (const auto* retry = p->FindTarget("LosePanel/Window/Retry")) {
        Tap(*retry);
      } else if (auto car = InSight("Runner/Car", true); !car.empty()) {
        Dodge(car.front(), InSight("Traffic "));
      }
      Wait(0.2);
    }
    ASSERT_TRUE(Flow("runner_complete")) << "the road is driven to its end";
  }
  void Dodge(const engine::PlaytestTarget& car, const std::vector<engine::PlaytestTarget>& all) {
    if (middle < 0.0f) middle = car.y;
    auto blocked = [&](float y) {
      for (const auto& t : all) {
        if (t.path.rfind("Traffic ", 0) != 0) continue;
        bool sameLine = std::abs(t.y - y) < car.h * 0.5f;
        bool close = t.x - t.w * 0.5f - (car.x + car.w * 0.5f) < kLookAhead && t.x + t.w * 0.5f > car.x - car.w * 0.5f;
        if (sameLine && close) return true;
      }
      return false;
    };
    if (!blocked(car.y)) return;
    // Dunmo drives on the middle line and the one above it, further apart; the others on three.
    std::vector<float> lines = who == "Dunmo" ? std::vector<float>{middle - kWideLineGap, middle}
                                              : std::vector<float>{middle - kLineGap, middle, middle + kLineGap};
    for (float line : lines) {
      float step = std::abs(line - car.y);
      if (step < 1.0f || step > kWideLineGap + 1.0f || blocked(line)) continue;
      if (const auto* button = p->FindTarget(line < car.y ? "/Up" : "/Down")) {
        Tap(*button);
        return;
      }
    }
  }
  // How far ahead, in window pixels, the child looks, and how far apart the lines are at 1280x720.
  static constexpr float kLookAhead = 380.0f;
  static constexpr float kLineGap = 93.0f;
  static constexpr float kWideLineGap = 133.0f;
  /// Where the vehicle starts, on the middle line (window y); unknown before the drive.
  float middle = -1.0f;

  void ToTheRescue(const std::string& name, int character) {
    who = name;
    StartInTown("firestation-" + name, character, 30);
    EnterStation();
    AnswerTheCall();
    Dress();
    Drive();
  }
  /// Taps the first target ending with `suffix` that shows within `most` seconds.
  void TapWhenShown(const std::string& suffix, double most) {
    const auto* t = AwaitTarget(suffix, most);
    ASSERT_NE(t, nullptr) << suffix << " can be pressed";
    Tap(*t);
  }
};

TEST_F(RescueRoute, DunmoLiftsEveryStrandedFriendAndDousesEveryFireByHelicopter) {
  ToTheRescue("Dunmo", 2);
  Wait(1.0);
  Shot("island");
  for (const char* friendOnIsland : {"Island/Stranded 1", "Island/Stranded 2"}) {
    TapWhenShown(friendOnIsland, 6.0);
    Wait(3.4);
  }
  Wait(16.0);
  Shot("fires");
  for (const char* fire : {"Island/Fire 1/Flames", "Island/Fire 2/Flames"}) {
    TapWhenShown(fire, 4.0);
    Wait(1.3);
    TapWhenShown("Island/Helicopter", 2.0);
    Wait(1.8);
  }
  EXPECT_TRUE(Flow("saving_from_sky_complete"));
  PopBubblesAndPickTrophy();
  PartyPhotoAndHome();
  EXPECT_TRUE(Logged(R"("name":"game_completed","parameter":"FireStation","value":"Dunmo")"));
}

TEST_F(RescueRoute, DabbitThrowsARingToEachSinkingFriendAndLandsThemAtTheHarbour) {
  ToTheRescue("Dabbit", 7);
  Wait(4.0);
  Shot("sinking");
  TapWhenShown("Rescue Spot 1/Swimmer 1.1", 2.0);
  Wait(7.5);
  Shot("second_spot");
  for (const char* swimmer : {"Rescue Spot 2/Swimmer 2.1", "Rescue Spot 2/Swimmer 2.2"}) {
    TapWhenShown(swimmer, 2.0);
    Wait(2.6);
  }
  for (int i = 0; i < 30 && !Flow("saving_from_water_complete"); ++i) Wait(0.5);
  Shot("harbour");
  EXPECT_TRUE(Flow("saving_from_water_complete"));
  EXPECT_TRUE(Sounded("ThrowRope"));
  PopBubblesAndPickTrophy();
  PartyPhotoAndHome();
  EXPECT_TRUE(Logged(R"("name":"game_completed","parameter":"FireStation","value":"Dabbit")"));
}

TEST_F(RescueRoute, AFriendLeftToSinkLosesTheGameAndNothingIsPaid) {
  ToTheRescue("Dabbit", 7);
  const auto* ok = AwaitTarget("ResultView/Window/GetCoins", 20.0);
  ASSERT_NE(ok, nullptr) << "the lose popup shows once the friend has sunk";
  Shot("sunk");
  Tap(*ok);
  for (int i = 0; i < 10 && scene != "TownScene"; ++i) Wait(0.5);
  EXPECT_EQ(scene, "TownScene");
  EXPECT_TRUE(Logged(R"("name":"game_incomplete","parameter":"FireStation","value":"Dabbit")"));
  sounds.clear();
  Wait(3.0);
  for (const char* rescueSound : {"BoatMoving", "BoatBGNoises", "HelpMe", "ThrowRope"}) EXPECT_FALSE(Sounded(rescueSound)) << rescueSound;
  Keep(p->Quit());
  p.reset();
  EXPECT_EQ(SavedUser().value("coins", 0), 30) << "a lost game pays nothing";
}

}  // namespace
}  // namespace routes
