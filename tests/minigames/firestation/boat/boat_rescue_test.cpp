// Dabbit's boat rescue, played by tapping the sea: rings thrown at whoever is sinking, misses that
// cost hearts, friends left to sink, the harbour's bridge, and the waves.
#include <vector>

#include "../helicopter/rescue_fixture.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/firestation/boat/boat_builder.h"
#include "minigames/firestation/boat/boat_saver.h"
#include "minigames/firestation/boat/lifebuoy.h"
#include "minigames/firestation/boat/not_save_character_in_water.h"
#include "minigames/firestation/boat/port.h"
#include "minigames/firestation/boat/water_gameplay.h"
#include "minigames/firestation/boat/water_trigger.h"
#include "minigames/firestation/boat/wave_simulation.h"
#include "minigames/firestation/runner/car_controller.h"
#include "minigames/framework/result_view.h"

namespace firestation::testing {
namespace {

using foundation::CharactersName;

// A throw lands this long after the tap; a caught friend then reaches its seat.
constexpr double kLands = BoatSaver::kThrowSeconds + 0.05;
// Counted from the moment the ring lands, not from the tap: the ride to the ring, the ride to the
// seat and 0.1 s of slack. Catch therefore waits kLands + kSeated.
constexpr double kSeated = NotSaveCharacterInWater::kToRingSeconds + NotSaveCharacterInWater::kToSeatSeconds + 0.1;

// Fixture that builds the boat rescue under the station, starts it for Dabbit and keeps plain
// pointers to the boat and its rescue spots. Tests drive it by tapping world points and letting
// scene time run, then read hearts, seats and the two event flags.
class BoatRescueTest : public RescueTest {
 protected:
  // The base SetUp has to run first, because the station, camera, hearts and pointer passed to the
  // builder come from it. Both listeners are added before the action starts, so an event raised
  // early would still be recorded.
  void SetUp() override {
    RescueTest::SetUp();
    game = &AddBoatRescue(
        *station,
        {.runnerCamera = *runnerCamera, .heartsSystem = *hearts, .resultView = *result, .pointerHelper = *helper, .positioner = *station});
    game->Complete.Add([this] { completed = true; });
    game->OnDrowned.Add([this] { drowned = true; });
    game->object().SetActive(true);
    game->StartAction(CharactersName::Dabbit);
    auto& course = game->waterObjects()->settings;
    boat = course.carController.get();
    for (auto& s : course.waterTriggers) spots.push_back(s.get());
    ASSERT_TRUE(boat);
    // The tests index friends by this layout, one at the first spot and two at the second. A
    // failed ASSERT in SetUp keeps the test body from running, so Swimmer is not reached with a
    // bad index.
    ASSERT_EQ(spots.size(), 2u);
    ASSERT_EQ(spots[0]->characters().size(), 1u);
    ASSERT_EQ(spots[1]->characters().size(), 2u);
  }

  // No bounds check: the valid pairs are (0,0), (1,0) and (1,1).
  NotSaveCharacterInWater& Swimmer(size_t spot, size_t i) { return *spots[spot]->characters()[i]; }
  /// Sails on until the boat stops at the next spot or the harbour.
  void SailToNextStop() {
    // Waiting for movement first matters when the boat is still standing at the call; the second
    // wait alone would then return at once, at the old stop. Neither wait fails on its time limit,
    // so a boat that never sails shows up only in the expectations that follow.
    RunUntil([this] { return boat->carController()->moving(); }, 5.0);
    RunUntil([this] { return !boat->carController()->moving(); }, 20.0);
  }
  // Only the tap happens here. Whether the ring caught anyone is known kLands later, so callers
  // run that long before checking.
  void ThrowAt(NotSaveCharacterInWater& c) { TapWorld(HeadOf(c)); }
  // The tap point lies 1.4 above the friend's position. Tests for misses shift this same point by
  // 2.5 sideways and 1.0 down to hit open water.
  glm::vec3 HeadOf(NotSaveCharacterInWater& c) { return c.transform().position() + glm::vec3(0.0f, 1.4f, 0.0f); }
  // Returns with the friend seated, which is the state the boat needs before it accepts another
  // throw.
  void Catch(NotSaveCharacterInWater& c) {
    ThrowAt(c);
    Run(kLands + kSeated);
  }

  WaterGameplay* game = nullptr;
  BoatSaver* boat = nullptr;
  std::vector<WaterTrigger*> spots;
  bool completed = false;
  bool drowned = false;
};

// Plays the whole course without a miss: one friend, then two, then the harbour. The friends'
// parent object tells where they are, first "Seat" and finally a numbered bridge place.
TEST_F(BoatRescueTest, EachSinkingFriendIsCaughtAndSeatedAndStepsOntoTheBridgeInCatchingOrder) {
  SailToNextStop();
  EXPECT_TRUE(Swimmer(0, 0).sinking());
  EXPECT_FALSE(boat->bubble()->activeSelf()) << "a spot with one friend has no talk";
  EXPECT_TRUE(HintShown());
  Catch(Swimmer(0, 0));
  EXPECT_TRUE(Swimmer(0, 0).saved());
  EXPECT_EQ(Swimmer(0, 0).object().parent()->name(), "Seat");
  EXPECT_TRUE(boat->carController()->moving()) << "the spot is done";

  SailToNextStop();
  EXPECT_TRUE(boat->bubble()->activeSelf()) << "a spot with several friends: the crew talks on arrival";
  // Lets the crew's talk run out before the first throw at this spot.
  Run(BoatSaver::kBubbleSeconds + 0.1);
  Catch(Swimmer(1, 0));
  EXPECT_TRUE(Swimmer(1, 1).sinking()) << "the next in line sinks once the first is seated";
  Catch(Swimmer(1, 1));
  // Three throws and three catches, so no heart is gone.
  EXPECT_EQ(hearts->Hearts(), 3);

  SailToNextStop();
  double arrived = 0.0;
  // The clock starts when the boat stops at the harbour. With three friends the expected time is 3
  // + 4 = 7 s, well inside the 10 s limit, so reaching the limit fails the check below.
  arrived += RunUntil([this] { return completed; }, 10.0);
  EXPECT_NEAR(arrived, 3 + Port::kLeaveAfter + Port::kDoneAfter, 0.05) << "n + 4 seconds after the boat reaches the harbour";
  std::vector<std::string> places;
  // Listed in the order they were caught, which is what makes the places come out as 1, 2, 3.
  for (auto* c : {&Swimmer(0, 0), &Swimmer(1, 0), &Swimmer(1, 1)}) {
    places.push_back(c->object().parent()->name());
    EXPECT_FALSE(c->lifebuoy()->object().activeSelf()) << "the ring stays in the boat";
  }
  EXPECT_EQ(places, (std::vector<std::string>{"Bridge Place 1", "Bridge Place 2", "Bridge Place 3"}));
  EXPECT_TRUE(Logged("firestation_flows Dabbit saving_from_water_complete"));
}

// Hearts trace the rules here: 3 at the start, 2 after a ring for a friend who is not sinking yet,
// still 2 after a tap that throws nothing, 1 after a ring on empty water.
TEST_F(BoatRescueTest, ARingForTheNextInLineOrOnEmptyWaterCostsAHeartAndNoThrowFliesBeforeTheCaughtOneSits) {
  SailToNextStop();
  Catch(Swimmer(0, 0));
  SailToNextStop();
  Run(BoatSaver::kBubbleSeconds + 0.1);

  ThrowAt(Swimmer(1, 1));
  Run(kLands);
  EXPECT_EQ(hearts->Hearts(), 2) << "only the sinking friend takes the ring";
  EXPECT_TRUE(boat->bubble()->activeSelf());
  // A miss uses up the ring, and the next throw has to wait until a new one is ready.
  Run(BoatSaver::kNewRingAfter + 0.1);

  ThrowAt(Swimmer(1, 0));
  Run(kLands);
  // One friend from the first spot plus this one. The catch is entered in the list when the ring
  // lands, before the friend has reached the seat.
  ASSERT_EQ(boat->characters.size(), 2u) << "caught";
  // The second friend is not sinking yet, so a ring thrown now would miss and cost a heart. The
  // unchanged count shows that none flew.
  ThrowAt(Swimmer(1, 1));
  Run(kLands);
  EXPECT_EQ(hearts->Hearts(), 2) << "a tap before the caught friend is seated throws nothing";
  Run(kSeated);

  TapWorld(HeadOf(Swimmer(1, 1)) + glm::vec3(2.5f, -1.0f, 0.0f));
  Run(kLands);
  EXPECT_EQ(hearts->Hearts(), 1) << "empty water";
  EXPECT_FALSE(result->object().activeSelf());
}

// Three misses use up the three hearts. Each round also waits for the new ring, so each tap is a
// real throw and not one ignored for want of a ring.
TEST_F(BoatRescueTest, TheLastHeartLostShowsTheLosePopupAndTheBoatThrowsNoMore) {
  SailToNextStop();
  glm::vec3 empty = HeadOf(Swimmer(0, 0)) + glm::vec3(2.5f, -1.0f, 0.0f);
  for (int i = 0; i < 3; ++i) {
    TapWorld(empty);
    Run(kLands + BoatSaver::kNewRingAfter + 0.1);
  }
  EXPECT_EQ(hearts->Hearts(), 0);
  EXPECT_TRUE(result->object().activeSelf());
  // The same result view is used with a completed flag; false marks this showing as the lost one.
  EXPECT_FALSE(result->completed);
  EXPECT_FALSE(boat->bubble()->activeSelf()) << "no talk once the hearts are gone";
  // The last round also waited kNewRingAfter, so a null ring here means that none was handed out
  // after the loss.
  EXPECT_EQ(boat->currentLifebuoy(), nullptr);
}

// Nobody taps, so the friend sinks for the full 9 s, measured from the boat's stop. If the event
// never came, RunUntil would return about 20 and the check would fail.
TEST_F(BoatRescueTest, AFriendLeftToSinkDrownsOnTimeAndCanNoLongerBeCaught) {
  SailToNextStop();
  double sank = RunUntil([this] { return drowned; }, 20.0);
  EXPECT_NEAR(sank, 9.0, 0.05);
  EXPECT_FALSE(Swimmer(0, 0).sinking());
  EXPECT_TRUE(boat->over());
  // A tap at the same point after the drowning must neither save the friend nor cost a heart.
  ThrowAt(Swimmer(0, 0));
  Run(kLands);
  EXPECT_FALSE(Swimmer(0, 0).saved());
  EXPECT_EQ(hearts->Hearts(), 3) << "after a drowning the boat throws no more";
}

// The popup is opened through the home button and given 0.5 s to appear. The tap is checked twice:
// no throw begins at once, and none has landed by the time one would.
TEST_F(BoatRescueTest, TapsOnTheSeaBehindTheExitPopupThrowNothing) {
  SailToNextStop();
  Tap(*gameView->home());
  Run(0.5);
  ASSERT_TRUE(gameView->exitPopup()->object().activeInHierarchy());
  ThrowAt(Swimmer(0, 0));
  EXPECT_FALSE(boat->throwing());
  Run(kLands);
  EXPECT_EQ(hearts->Hearts(), 3);
  EXPECT_FALSE(Swimmer(0, 0).saved());
}

// Needs no boat, so it uses the plain rescue scene. The first two strips start equally wide, which
// leaves their place in the list as the only cause of different growth.
TEST_F(RescueTest, WaveStripsFurtherDownTheListGrowFasterAndStartAgainWhenLong) {
  engine::Object& sea = scene().Create("Sea");
  std::vector<engine::Ref<engine::SpriteRenderer>> strips;
  for (float width : {10.0f, 10.0f, 175.99f}) {
    auto& s = sea.CreateChild("Strip").Add<engine::SpriteRenderer>(engine::SpriteRenderer::Settings{
        .sprite = "firestation/fs_wave", .drawMode = engine::SpriteDrawMode::Tiled, .size = {width, 0.6f}});
    strips.emplace_back(s);
  }
  sea.Add<WaveSimulation>(WaveSimulation::Settings{.waves = strips, .startTileSize = {10.0f, 0.6f}});
  // Exactly one tick: the expected widths are the growth of a single step, 0.0081 for the first
  // strip and 0.0171 for the second. The third starts at 175.99 and is back at the start width of
  // 10. Heights stay as they were.
  Run(engine::kTickSeconds);
  EXPECT_NEAR(strips[0]->size().x, 10.0081f, 1e-4f);
  EXPECT_NEAR(strips[1]->size().x, 10.0171f, 1e-4f);
  EXPECT_FLOAT_EQ(strips[2]->size().x, 10.0f) << "long enough: back to the start";
  EXPECT_FLOAT_EQ(strips[0]->size().y, 0.6f);
}

}  // namespace
}  // namespace firestation::testing
