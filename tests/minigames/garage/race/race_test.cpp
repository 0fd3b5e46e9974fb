// Dabbit's race: the lanes, the lap that starts at the first crossing and ends at the second,
// places handed out per point, pick-ups, the lane and nitro buttons, and the one-finger rule that
// must hold again in the town however the race is left.
#include <algorithm>
#include <string>

#include <glm/gtx/norm.hpp>

#include "engine/physics/physics3d.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/save/save_system.h"
#include "minigames/framework/helper.h"
#include "race_fixture.h"

namespace garage::testing {
namespace {

using DabbitRace::Car;

// Checks the race by letting it run and reading its cars, buttons and counters, with the lane
// geometry tested on its own without a scene. SetUp has already started the race and let 0.05 s
// pass, so the cars are under way when a test begins and waits count from there. Much depends on
// the phase: pick-ups count after the first crossing, and the player's second crossing completes
// the race, after which come the sky view, the halt and the town. Tests that need a quiet state,
// such as no boost running, wait for it first.
TEST(TrackPathLanes, ThreeLoopsOfEqualLengthLieALaneWidthApartAtEveryPoint) {
  auto lanes = OvalLanes({40.0f, 24.0f}, 15.0f, 2.5f, 40);
  ASSERT_EQ(lanes.size(), 3u);
  for (const auto& lane : lanes) EXPECT_EQ(lane.points.size(), 40u);
  for (size_t k = 0; k < 40; ++k) {
    EXPECT_NEAR(glm::distance(lanes[0].points[k], lanes[1].points[k]), 2.5f, 1e-3f) << "point " << k;
    EXPECT_NEAR(glm::distance(lanes[1].points[k], lanes[2].points[k]), 2.5f, 1e-3f) << "point " << k;
    // Two gaps of 2.5 add up to 5 only if the three points lie on one straight line across the
    // track; a lane shifted forwards would give less.
    EXPECT_NEAR(glm::distance(lanes[0].points[k], lanes[2].points[k]), 5.0f, 1e-3f) << "abreast at " << k;
  }
  // Lane 0 is the inside of the loop, so the left of a car going round it.
  EXPECT_LT(glm::length(lanes[0].points[10]), glm::length(lanes[2].points[10]));
}

TEST_F(RaceTest, AfterTheLastPointComesPointZeroThenOneAndALaneChangeKeepsTheIndex) {
  // A separate car is used so that its index can be set by hand.
  engine::Object& o = Active().Create("Test Car");
  Car& car = o.Add<Car>(Car::Settings{.currentLine = 1});
  const auto& lanes = track().paths();
  const int last = track().pointCount() - 1;
  car.CurrentPointIndex = last;
  // GetNextPoint moves the car's index on as well as returning the point, so the order of these
  // calls matters. With 40 points, index 39 wraps to 0 and the next call gives 1.
  EXPECT_EQ(track().GetNextPoint(car), lanes[1].points[0]);
  EXPECT_EQ(car.CurrentPointIndex, 0);
  EXPECT_EQ(track().GetNextPoint(car), lanes[1].points[1]);
  ASSERT_TRUE(car.ChangeLine(1));
  EXPECT_EQ(car.CurrentLine(), 2);
  EXPECT_EQ(track().GetPoint(car), lanes[2].points[1]) << "the same point, on the new lane";
  // The number is the point's own index, not an offset: counted from the car's index 1 it would
  // have been point 6.
  EXPECT_EQ(track().GetPoint(car, 5), lanes[2].points[5]);
}

TEST_F(RaceTest, CarsReachingAPointAreNumberedInArrivalOrderAndALapAheadStartsAgain) {
  auto all = cars();
  ASSERT_EQ(all.size(), 4u);
  std::vector<int> given;
  for (Car* c : all) {
    // The index is set by hand and no time passes between the calls, so the running race cannot
    // add arrivals of its own.
    c->CurrentPointIndex = 30;
    manager().SetNewCarPosition(*c);
    given.push_back(c->Position());
  }
  // A fifth arrival at a point with four cars must be one that is a lap ahead, so numbering begins
  // again at 1.
  manager().SetNewCarPosition(*all[0]);
  given.push_back(all[0]->Position());
  EXPECT_EQ(given, (std::vector<int>{1, 2, 3, 4, 1}));
}

TEST_F(RaceTest, TheLapEndsAtThePlayersSecondCrossingOnlyThenTheSkyThePaymentAndTheTown) {
  EXPECT_TRUE(engine::Input::MultiTouch()) << "several fingers may steer during the race";
  EXPECT_EQ(Count("game_started Garage Dabbit"), 0) << "the garage reported the start already";
  ASSERT_TRUE(WaitFor([&] { return player().started(); }, 1.5)) << "the first crossing starts the lap";
  EXPECT_FALSE(manager().completed());

  std::vector<bool> completedWhenOthersFinished;
  for (Car* c : cars()) {
    if (c == &player()) continue;
    // The state is noted at the moment another car finishes; read after the wait below, it would
    // be true whichever car had ended the race.
    c->OnFinishReached.Add([this, &completedWhenOthersFinished] { completedWhenOthersFinished.push_back(manager().completed()); });
  }
  engine::Object& camera = Find<RaceCameraController>().object();
  Wait(4.0);
  glm::vec3 behind = camera.transform().position() - player().transform().position();
  EXPECT_GT(behind.y, 1.0f) << "the camera rides above the car";
  // The vector runs from the car to the camera, so a negative product with the car's forward
  // direction means the camera is at the back.
  EXPECT_LT(glm::dot(behind, player().transform().forward()), 0.0f) << "and behind it";

  ASSERT_TRUE(WaitFor([&] { return manager().completed(); }, 40.0, 0.25)) << "one lap";
  EXPECT_EQ(Count("garage_flows Dabbit dabbit_race"), 1);
  EXPECT_FALSE(engine::Input::MultiTouch()) << "one finger again as soon as the race is won";
  for (bool b : completedWhenOthersFinished) EXPECT_FALSE(b) << "another car's finish ends nothing";
  EXPECT_FALSE(ui().isFinished()) << "the race's own flow hands out no prize";

  Wait(1.1);
  float pitch = camera.transform().euler().x;
  // Angles may be read as 0 to 360, so one above 180 is turned into its negative form: 340 becomes
  // -20 and can be compared with kSkyPitch.
  if (pitch > 180.0f) pitch -= 360.0f;
  EXPECT_NEAR(pitch, RaceCarsManager::kSkyPitch, 0.05f) << "looking up to the sky";
  glm::vec3 before = camera.transform().position();
  Wait(0.3);
  pitch = camera.transform().euler().x;
  if (pitch > 180.0f) pitch -= 360.0f;
  EXPECT_NEAR(pitch, RaceCarsManager::kSkyPitch, 0.05f) << "the pitch stays while it follows";
  EXPECT_GT(glm::distance(camera.transform().position(), before), 0.05f) << "still following the car";
  EXPECT_LT(glm::distance(camera.transform().position(), player().transform().position()), 12.0f);

  // The winner drives on for a moment, then gives up its lane and halts at its next point.
  ASSERT_TRUE(WaitFor([&] { return player().broken(); }, 2.0));
  Wait(0.8);
  glm::vec3 halted = player().transform().position();
  Wait(0.5);
  EXPECT_LT(glm::distance(player().transform().position(), halted), 1e-4f);
  // An exact match: the car stops on its target point, not merely near it.
  EXPECT_EQ(player().transform().position(), player().TargetPoint());

  // Read now, while the race's own display still exists; the next wait ends in another scene.
  int earned = coins();
  EXPECT_GT(earned, 0) << "coins on the lap";
  ASSERT_TRUE(WaitFor([&] { return scene == "TownScene"; }, 30.0, 0.5));
  EXPECT_EQ(Count("game_completed Garage Dabbit"), 1);
  EXPECT_FALSE(engine::Input::MultiTouch());
  // Starting from 100, 12 coins earned must give 112; paying them twice would give 124.
  EXPECT_EQ(play->game().engine().appContext().Resolve<foundation::SaveSystem>().userData.GetCoins(), kStartCoins + earned)
      << "the race's coins, once";
}

TEST_F(RaceTest, LeavingByTheExitPopupCountsNothingAndLeavesOneFingerInTown) {
  Wait(4.0);
  Tap("GameView/Home");
  // Gives the popup time to open before its button is tapped.
  Wait(0.6);
  Tap("/Exit");
  ASSERT_TRUE(WaitFor([&] { return scene == "TownScene"; }, 3.0));
  EXPECT_FALSE(engine::Input::MultiTouch()) << "a second finger must not reach the town";
  EXPECT_EQ(Count("game_incomplete Garage Dabbit"), 1);
  EXPECT_EQ(Count("garage_flows Dabbit dabbit_race"), 0);
  EXPECT_EQ(Count("game_completed Garage Dabbit"), 0);
}

TEST_F(RaceTest, OnlyCoinsAfterTheLineCountAndANitroBottleBoosts) {
  // A coin lying on the grid, under Dabbit's car before the line.
  engine::Object& early = Active().Create("Coin Early");
  early.transform().SetPosition(player().transform().position() + glm::vec3(0, 0.8f, 0));
  // This coin and the bottle below have nothing but a name and a trigger sphere, and the spheres
  // are alike, so the name is what tells the two kinds apart.
  early.Add<engine::SphereCollider3D>(engine::SphereCollider3D::Settings{.radius = 0.7f, .isTrigger = true});
  Wait(0.3);
  EXPECT_TRUE(Active().FindByName("Coin Early")) << "contacts before the line only count cars and the line";
  EXPECT_EQ(coins(), 0);

  ASSERT_TRUE(WaitFor([&] { return coins() >= 1; }, 6.0)) << "the coins in Dabbit's lane";
  EXPECT_FALSE(Active().FindByName("Coin 1")) << "a taken coin is gone";

  // Any boost already running must end first, or the check after the bottle would pass without it.
  ASSERT_TRUE(WaitFor([&] { return !player().nitroOn(); }, 5.0));
  engine::Object& bottle = Active().Create("Nitrogen Test");
  bottle.transform().SetPosition(player().transform().position() + player().transform().forward() * 4.0f + glm::vec3(0, 0.8f, 0));
  bottle.Add<engine::SphereCollider3D>(engine::SphereCollider3D::Settings{.radius = 0.7f, .isTrigger = true});
  ASSERT_TRUE(WaitFor([&] { return player().nitroOn(); }, 1.0)) << "the bottle boosts";
  EXPECT_GT(player().nitroMultiplierValue(), 1.0f);
  EXPECT_FALSE(Active().FindByName("Nitrogen Test"));
  // The button's cooldown is separate from the car's boost, so a boost from a bottle does not use
  // it up.
  EXPECT_TRUE(control().nitroReady()) << "a bottle leaves the button ready";
}

TEST_F(RaceTest, TheLaneButtonsStopAtTheEdgesAndWaitForTheChangeUnderWay) {
  struct Step {
    const char* button;
    // Lanes run from 0 to 2, so the repeated Right stays at 2 and the last Left stays at 0.
    int lane;
  };
  // Each tap is let finish before the next.
  for (Step s : {Step{"Canvas/Right", 2}, Step{"Canvas/Right", 2}, Step{"Canvas/Left", 1}, Step{"Canvas/Left", 0}, Step{"Canvas/Left", 0}}) {
    Tap(s.button);
    // Where the tap is refused at an edge no change begins, and this wait is over at once.
    ASSERT_TRUE(WaitFor([&] { return !player().changingLine(); }, 2.0));
    EXPECT_EQ(player().CurrentLine(), s.lane) << s.button;
  }
  Tap("Canvas/Right");
  ASSERT_TRUE(player().changingLine());
  Tap("Canvas/Right");
  ASSERT_TRUE(WaitFor([&] { return !player().changingLine(); }, 2.0));
  // The car began in lane 0, so a queued second tap would have brought it to lane 2.
  EXPECT_EQ(player().CurrentLine(), 1) << "a second tap during the change is refused";
}

TEST_F(RaceTest, NitroBoostsThenCoolsDownAndTapsMeanwhileDoNothing) {
  Tap("Canvas/Nitro");
  Wait(0.1);
  EXPECT_TRUE(player().nitroOn());
  EXPECT_FALSE(control().nitroReady());
  Tap("Canvas/Nitro");
  // By now 2.7 s have passed since the first tap, enough for one boost to end but not for a second
  // one queued behind it.
  Wait(2.6);
  EXPECT_FALSE(player().nitroOn()) << "no second boost was queued";
  // The bounds place this moment in the middle of the cooldown, with the shade neither full nor
  // gone.
  EXPECT_GT(ui().nitroCooldownImage()->fillAmount(), 0.2f) << "the shade shrinks as it cools";
  EXPECT_LT(ui().nitroCooldownImage()->fillAmount(), 0.8f);
  ASSERT_TRUE(WaitFor([&] { return control().nitroReady(); }, 3.0));
  Tap("Canvas/Nitro");
  Wait(0.1);
  EXPECT_TRUE(player().nitroOn()) << "ready again after the cooldown";
}

TEST_F(RaceTest, BoostsAskedForDuringABoostRunOneAfterAnother) {
  ASSERT_TRUE(WaitFor([&] { return !player().nitroOn(); }, 5.0));
  // Two boosts of 1 s run back to back for 2 s: still on at 1.5 s, over by 2.5 s. Had they
  // overlapped, the boost would be gone at the first check.
  player().Nitro(2.0f, 1.0f);
  player().Nitro(2.0f, 1.0f);
  Wait(1.5);
  EXPECT_TRUE(player().nitroOn()) << "the second boost follows the first";
  Wait(1.0);
  EXPECT_FALSE(player().nitroOn());
  EXPECT_FLOAT_EQ(player().nitroMultiplierValue(), 1.0f);
}

}  // namespace
}  // namespace garage::testing

namespace garage::testing {
namespace {

TEST_F(RaceTest, TheSpeedReadsZeroAtTheFirstSampleThenTheCarsPace) {
  Wait(0.2);
  // Speed comes from the distance between two samples, so the first has nothing to compare with
  // and reads zero.
  EXPECT_EQ(ui().speedText()->text(), "0") << "no earlier place to measure from";
  Wait(0.25);
  EXPECT_NE(ui().speedText()->text(), "0");
  EXPECT_GT(std::stoi(ui().speedText()->text()), 100);
}

TEST_F(RaceTest, TheHandShowsTheLeftButtonThenTheRightThenGoes) {
  engine::Object& hand = Active().FindObjectOfType<minigames::Helper>(true)->object();
  struct When {
    double at;
    const char* button;
  };
  // The times in the table count from the start of the race, and SetUp has used up 0.05 s, so the
  // waits come to 0.65, 2 and 2 s.
  double now = 0.05;
  for (When w : {When{0.7, "Canvas/Left"}, When{2.7, "Canvas/Right"}, When{4.7, nullptr}}) {
    Wait(w.at - now);
    now = w.at;
    // A null button stands for the moment when no hint should be left.
    if (!w.button) {
      EXPECT_FALSE(hand.activeInHierarchy()) << "gone after both hints";
      continue;
    }
    ASSERT_TRUE(hand.activeInHierarchy()) << w.button;
    engine::Object* button = Active().Find(w.button);
    ASSERT_TRUE(button);
    EXPECT_NEAR(glm::distance(hand.transform().position(), button->transform().position()), 0.0f, 1e-3f)
        << w.button;
  }
}

}  // namespace
}  // namespace garage::testing
