// Grizzet's pizza ride: the map's two routes, lanes and their limits, corners, a crash and its
// pause, and a lane section asked for more obstacles than it has room for.
#include <cmath>

#include <glm/gtx/norm.hpp>

#include "delivery_fixture.h"
#include "characters/needs/characters_needs_controller.h"
#include "engine/physics/physics3d.h"
#include "engine/ui/button.h"
#include "minigames/framework/progress/activity_progress_bar.h"

namespace pizzeria::testing {
namespace {

/// An angle read between -180 and 180.
float Turn(float degrees) {
  // The inner fmod keeps the sign, so 360 is added before the second one to land in 0 up to 360.
  // For -8 this gives 352, and the next line takes it back to -8; exactly 180 stays 180.
  float a = std::fmod(std::fmod(degrees, 360.0f) + 360.0f, 360.0f);
  return a > 180.0f ? a - 360.0f : a;
}

TEST_F(DeliveryTest, TheMapOffersTwoDifferentRoutesAndTheChosenOneIsBuiltAndRidden) {
  // The reference is kept from before the choice, because the same view is asked afterwards
  // whether it was put away.
  StartDeliveryView& view = map();
  EXPECT_NE(view.firstRoad().roadView, view.secondRoad().roadView) << "two different routes";
  EXPECT_FALSE(rider().moving()) << "the rider waits for a route";
  EXPECT_FALSE(rider().parts().progressBar->object().activeSelf()) << "no stage bar over the map";
  Level& level = ChooseFirst();
  Wait(0.1);
  EXPECT_EQ(Count("pizza_flows Grizzet map_screen"), 1);
  EXPECT_FALSE(view.object().activeSelf()) << "the map is put away";
  EXPECT_TRUE(rider().moving());
  EXPECT_TRUE(rider().isDriving());
  EXPECT_FLOAT_EQ(rider().timeLimit(), level.timeToFinish());
  EXPECT_TRUE(rider().parts().left->object().activeSelf());
  EXPECT_TRUE(rider().parts().progressBar->object().activeSelf());
  EXPECT_GT(rider().transform().position().z, 0.5f) << "riding forward by itself";
  int obstacles = static_cast<int>(Active().FindObjectsOfType<ObstacleRunner>(false).size());
  // Only a lower limit, as a section may hold more than one obstacle.
  EXPECT_GE(obstacles, static_cast<int>(level.obstacles()->Lines().size())) << "at least one obstacle a lane section";
}

TEST_F(DeliveryTest, LaneButtonsStepOneLaneAtATimeAndStopAtTheEdges) {
  ChooseFirst();
  // With the obstacles gone, no crash can stop the rider in the middle of the lane steps.
  ClearRoad();
  Wait(0.2);
  struct Step {
    const char* button;
    RoadLine lane;
    /// Lanes right of the middle.
    float x;
  };
  // From the middle: right, right again (the edge), then left three times to the other edge.
  const Step steps[] = {{"Canvas/Right", RoadLine::Right, 1.0f}, {"Canvas/Right", RoadLine::Right, 1.0f},
                        {"Canvas/Left", RoadLine::Middle, 0.0f}, {"Canvas/Left", RoadLine::Left, -1.0f},
                        {"Canvas/Left", RoadLine::Left, -1.0f}};
  // The lane width comes from the rider's own settings, so the table can count in lanes: -1 is one
  // width left of the middle. A press at the edge must leave both the lane and the position as
  // they were.
  const float lane = rider().parts().sideValue;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.button);
    Tap(step.button);
    // Long enough for the change to end. A press made while it runs would be refused and the table
    // would fall out of step.
    Wait(0.5);
    EXPECT_EQ(rider().roadLine(), step.lane);
    EXPECT_NEAR(rider().transform().position().x, step.x * lane, 1e-3f);
  }
}

TEST_F(DeliveryTest, ALaneChangeIsRefusedWhileOneRunsAndTheLeanEndsAtZero) {
  ChooseFirst();
  ClearRoad();
  Wait(0.2);
  // Both calls come with no wait between them, so the second is sure to meet the first one's
  // movement still running.
  rider().MoveSide(kWorldRight);
  rider().MoveSide(kWorldRight);
  EXPECT_EQ(rider().roadLine(), RoadLine::Right) << "the second asks while the first moves";
  EXPECT_TRUE(rider().laneTweenRunning());
  // Turn is needed because the same lean may be read as 352 degrees.
  EXPECT_NEAR(Turn(rider().parts().view->transform().localEuler().z), -8.0f, 1e-3f) << "leaning into the change";
  Wait(0.5);
  EXPECT_NEAR(rider().transform().position().x, rider().parts().sideValue, 1e-3f) << "one lane, not two";
  // The sideways slide is over by now, but the lean takes longer to settle and is checked only
  // after this further wait.
  Wait(0.6);
  glm::vec3 lean = rider().parts().view->transform().localEuler();
  for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(Turn(lean[axis]), 0.0f, 1e-3f) << "the view turns back to no turn at all";
}

TEST_F(DeliveryTest, ACornerTurnsTheRiderAndPutsItInTheCornersLaneWhileTheTimerRunsOn) {
  Level& level = ChooseFirst();
  ClearRoad();
  Wait(0.2);
  Tap("Canvas/Right");
  Wait(0.5);
  ASSERT_EQ(rider().roadLine(), RoadLine::Right);
  auto corners = Active().FindObjectsOfType<RoadRotation>(true);
  ASSERT_FALSE(corners.empty()) << "every route turns at least once";
  RoadRotation& first = *corners.front();
  // Taken before the corner, to compare with the time after the turn.
  float before = rider().rideTime();
  // The squared distance under 1e-6 means the rider's direction is within 0.001 of the corner's.
  // The short polling step catches the rider while it is still turning, which the next check
  // relies on.
  ASSERT_TRUE(WaitFor([&] { return glm::distance2(rider().direction(), first.corner().direction) < 1e-6f; }, 20.0, 0.05));
  EXPECT_FALSE(rider().moving()) << "no forward motion while turning";
  EXPECT_EQ(rider().roadLine(), first.corner().line);
  ASSERT_TRUE(WaitFor([&] { return rider().moving(); }, 1.0, 0.05));
  EXPECT_GT(rider().rideTime(), before);
  // Two positions half a second apart show the way really ridden, not just the direction the rider
  // reports. The wait for `moving` above matters here, since a rider at rest would give a zero
  // vector to normalize.
  glm::vec3 at = rider().transform().position();
  Wait(0.5);
  glm::vec3 way = rider().transform().position() - at;
  // A dot product of 0.99 allows about 8 degrees between the two directions.
  EXPECT_GT(glm::dot(glm::normalize(way), first.corner().direction), 0.99f) << "riding the new way";
  EXPECT_FALSE(first.Get<engine::BoxCollider3D>()->enabled()) << "each corner acts once";
  EXPECT_TRUE(level.object().activeSelf());
  // This vector runs from the rider to the camera, so a negative product with the new direction
  // puts the camera behind.
  glm::vec3 behind = camera().transform().position() - rider().transform().position();
  EXPECT_LT(glm::dot(behind, first.corner().direction), 0.0f) << "the camera swung round behind the rider";
}

TEST_F(DeliveryTest, ACrashStopsTheRiderUntilAfterTheShakeAndItCannotCrashAgainWhileStopped) {
  ChooseFirst();
  Wait(0.2);
  // Has to come before any test obstacle is placed, because it switches off every obstacle it
  // finds.
  ClearRoad();
  auto place = [&](glm::vec3 at) -> engine::Object& {
    engine::Object& o = Active().Create("Test Obstacle");
    o.transform().SetPosition(at);
    // The box is 1.6 high with its centre 0.8 up, so its bottom sits level with the point given to
    // `place`.
    o.Add<engine::BoxCollider3D>(engine::BoxCollider3D::Settings{.size = {1.2f, 1.6f, 0.8f}, .center = {0, 0.8f, 0}, .isTrigger = true});
    o.Add<ObstacleRunner>();
    return o;
  };
  // Something a little ahead in the rider's own lane.
  engine::Object& first = place(rider().transform().position() + glm::vec3(0, 0, 3.0f));
  // Polled in small steps, so the checks that follow run soon after the crash.
  ASSERT_TRUE(WaitFor([&] { return !rider().moving(); }, 2.0, 0.02));
  EXPECT_FALSE(first.activeSelf()) << "the obstacle is knocked out of the way";
  EXPECT_FALSE(rider().parts().collider->enabled());
  // Another one right where the stopped rider stands does nothing to it.
  engine::Object& second = place(rider().transform().position());
  float stoppedAt = rider().rideTime();
  glm::vec3 at = rider().transform().position();
  Wait(0.3);
  EXPECT_TRUE(second.activeSelf()) << "no second crash while stopped";
  // Taken away before the rider's collider comes back, or it would be hit as soon as the ride goes
  // on.
  second.SetActive(false);
  Wait(1.5);
  // The waits since the second obstacle add up to 1.8 s, and the rider still has to be standing.
  EXPECT_FALSE(rider().moving()) << "the shake and 1.5 s after it";
  EXPECT_EQ(rider().transform().position(), at);
  ASSERT_TRUE(WaitFor([&] { return rider().moving(); }, 1.5, 0.02));
  EXPECT_GT(rider().rideTime() - stoppedAt, 1.9f) << "the timer ran on through the crash";
  // Two separate moments: the rider moves first and its collider returns later, within the 0.6 s
  // allowed below.
  EXPECT_FALSE(rider().parts().collider->enabled()) << "off until a moment after riding on";
  ASSERT_TRUE(WaitFor([&] { return rider().parts().collider->enabled(); }, 0.6, 0.02));
}

TEST_F(DeliveryTest, HomeAndExitLeaveTheRideUnfinishedWithTheNeedsRunningAgain) {
  auto* needs = play->game().engine().appContext().TryResolve<characters::CharactersNeedsController>();
  ASSERT_TRUE(needs);
  // Paused by hand, so the last check can only pass if the pause was lifted along the way.
  needs->PauseTimeDecrease(true);
  ChooseFirst();
  Wait(0.5);
  Tap("GameView/Home");
  Wait(0.6);
  // The popup takes the presses: the lane buttons behind it cannot be reached.
  Note(play->Targets());
  EXPECT_EQ(play->FindTarget("Canvas/Left"), nullptr);
  Tap("ExitPopup/Window/Exit");
  Wait(1.0);
  EXPECT_EQ(Count("game_incomplete Pizza Grizzet"), 1);
  EXPECT_EQ(Count("game_completed Pizza Grizzet"), 0);
  EXPECT_EQ(scene, "TownScene");
  EXPECT_FALSE(needs->pauseAllCharactersTimeDecrease);
}

TEST_F(DeliveryTest, ALaneSectionAskedForMoreObstaclesThanPointsFillsWhatItHasOnePerPoint) {
  engine::Object& lineObject = Active().Create("Short Line");
  // The points are made before the line component is added to their parent.
  for (int i = 0; i < 2; ++i) Active().Create("Point", &lineObject);
  PointLine& line = lineObject.Add<PointLine>();
  int made = 0;
  // A template is a function that fills the object it is handed, so counting its calls counts the
  // obstacles made.
  engine::Template obstacle = [&made](engine::Object& root) {
    ++made;
    root.Add<ObstacleRunner>();
  };
  // Five are asked for and there are two points, so two are made and no point stays free. The loop
  // below rules out both landing on the same point.
  line.CreateObstacles({obstacle}, 5);
  EXPECT_EQ(made, 2);
  EXPECT_TRUE(line.freePoints().empty());
  for (size_t i = 0; i < lineObject.childCount(); ++i) EXPECT_EQ(lineObject.child(i).childCount(), 1u) << "one a point";
}

}  // namespace
}  // namespace pizzeria::testing
