#include "characters/drag/drag_drop_tracker.h"

#include <cmath>

#include "../support/street_fixture.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics3d.h"

namespace characters {
namespace {

// Counts what one tracker tells, and where its object stood at each move.
struct Heard {
  int starts = 0, moves = 0, stops = 0, clicks = 0;
  double startedAt = -1.0;
};

class DragDropTrackerTest : public testing::StreetTest {
 protected:
  /// A thing of one unit square at (0, 0) with a tracker.
  DragDropTracker& AddThing(engine::Scene& s, glm::vec3 at = {0, 0, 0}) {
    engine::Object& o = s.Create("Thing");
    o.transform().SetPosition(at);
    o.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {1, 1}, .isTrigger = true});
    auto& tracker = o.Add<DragDropTracker>();
    tracker.OnStartDragHandler.Add([this](DragDropTracker&) {
      heard.starts++;
      heard.startedAt = engine::Time::time() - pressedAt;
    });
    tracker.OnMoveHandler.Add([this](DragDropTracker&) { heard.moves++; });
    tracker.OnStopDragHandler.Add([this](DragDropTracker&) { heard.stops++; });
    tracker.OnClickHandler.Add([this](DragDropTracker&) { heard.clicks++; });
    return tracker;
  }
  /// Presses and lets the tick that handles the press run.
  void Press(glm::vec2 at) {
    Down(at);
    Step();
    pressedAt = engine::Time::time();
  }

  Heard heard;
  double pressedAt = 0.0;
};

struct HoldCase {
  const char* name;
  double hold;
  bool slide;
  int starts, stops, clicks;
};

class HoldOrTap : public DragDropTrackerTest, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(HoldOrTap, AShortPressIsAClickAndAHeldOneADrag) {
  const HoldCase& c = GetParam();
  Build([&](engine::Scene& s) { AddThing(s); });
  Press({0, 0});
  Run(c.hold);
  if (c.slide) {
    Move({0.3f, 0.2f});
    Step();
  }
  Up(c.slide ? glm::vec2{0.3f, 0.2f} : glm::vec2{0, 0});
  Step();
  Run(0.5);
  EXPECT_EQ(heard.starts, c.starts);
  EXPECT_EQ(heard.stops, c.stops);
  EXPECT_EQ(heard.clicks, c.clicks);
  if (c.starts) {
    EXPECT_NEAR(heard.startedAt, DragDropTracker::kDragStartDelay, 1e-6);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, HoldOrTap,
                         ::testing::Values(HoldCase{"Tap", 0.0, false, 0, 0, 1},
                                           HoldCase{"TenthOfASecond", 0.1, false, 0, 0, 1},
                                           HoldCase{"JustShort", 0.19, false, 0, 0, 1},
                                           HoldCase{"HeldTheDelay", 0.2, false, 1, 1, 0},
                                           HoldCase{"HeldAndMoved", 0.3, true, 1, 1, 0},
                                           // Wobbling past the pointer's drag threshold early is still a tap.
                                           HoldCase{"QuickWobble", 0.05, true, 0, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DragDropTrackerTest, ADragMovesTheThingWithTheFingerAndRaisesAMoveEveryTick) {
  DragDropTracker* tracker = nullptr;
  Build([&](engine::Scene& s) { tracker = &AddThing(s); });
  EXPECT_TRUE(std::isinf(tracker->TotalDistance().x));
  // Grabbed off centre: the point under the finger stays under it.
  Press({0.2f, -0.1f});
  Run(0.25);
  EXPECT_TRUE(tracker->DragInProgress());
  int movesBefore = heard.moves;
  EXPECT_GT(movesBefore, 0);
  Move({2.2f, 1.9f});
  Run(0.1);
  EXPECT_EQ(heard.moves, movesBefore + 6);
  glm::vec3 p = tracker->transform().position();
  EXPECT_NEAR(p.x, 2.0f, 1e-3);
  EXPECT_NEAR(p.y, 2.0f, 1e-3);
  EXPECT_NEAR(p.z, 0.0f, 1e-3);
  EXPECT_NEAR(tracker->DragStartLocation.x, 0.0f, 1e-4);
  EXPECT_NEAR(tracker->TotalDistance().x, 2.2f, 1e-3);
  Up({2.2f, 1.9f});
  Step();
  EXPECT_FALSE(tracker->DragInProgress());
  EXPECT_EQ(heard.stops, 1);
  EXPECT_EQ(heard.clicks, 0);
}

TEST_F(DragDropTrackerTest, LettingGoAwayFromTheThingStillEndsItsDrag) {
  DragDropTracker* tracker = nullptr;
  Build([&](engine::Scene& s) { tracker = &AddThing(s); });
  tracker->DisableLocationUpdate = true;
  Press({0, 0});
  Run(0.3);
  Move({6, -3});
  Run(0.2);
  // Held in place, yet told of every tick of the drag.
  EXPECT_NEAR(tracker->transform().position().x, 0.0f, 1e-6);
  EXPECT_GE(heard.moves, 12);
  Up({6, -3});
  Step();
  EXPECT_EQ(heard.stops, 1);
  EXPECT_FALSE(tracker->DragInProgress());
}

TEST_F(DragDropTrackerTest, ALiftedThingIsCarriedOverTheBackgroundWhereItLies) {
  DragDropTracker* tracker = nullptr;
  Build([&](engine::Scene& s) {
    tracker = &AddThing(s);
    // A floor on the background layer, further from the camera than the thing was pressed.
    engine::Object& floor = s.Create("Floor");
    floor.SetLayer(DragDropTracker::kBackgroundLayer);
    floor.transform().SetPosition({3, 0, 4});
    floor.Add<engine::BoxCollider3D>(engine::BoxCollider3D::Settings{.size = {2, 2, 0.2f}});
  });
  Press({0, 0});
  Run(0.3);
  Move({3, 0});
  Run(0.1);
  EXPECT_NEAR(tracker->transform().position().x, 3.0f, 1e-3);
  EXPECT_NEAR(tracker->transform().position().z, 3.9f, 1e-3);
  // Off the floor again, it keeps the depth it was pressed at.
  Move({-3, 0});
  Run(0.1);
  EXPECT_NEAR(tracker->transform().position().z, 0.0f, 1e-3);
  Up({-3, 0});
  Step();
}

}  // namespace
}  // namespace characters
