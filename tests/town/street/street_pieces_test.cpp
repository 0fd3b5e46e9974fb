// The street's passive pieces: the background strip that wraps round the camera, a crossing's
// colliders while a friend crosses, and the walking points of a sidewalk.
#include "../town_fixture.h"
#include "characters/street/road.h"
#include "town/street/scrolling.h"
#include "characters/street/sidewalk.h"

namespace town {
namespace {

// Builds each street piece from bare objects and checks where it puts things or which colliders it
// leaves on. The fixture adds nothing to the town one; every test makes its own scene, then moves
// the camera, steps on a pass or draws points.
class StreetPiecesTest : public testing::TownTest {};

TEST_F(StreetPiecesTest, TheStripMovesOneLayerToTheSideTheCameraApproaches) {
  Scrolling* strip = nullptr;
  engine::Camera* cam = nullptr;
  Build([&](engine::Scene& s) {
    cam = &AddMainCamera(s);
    engine::Object& o = s.Create("Hills");
    // The layers start at height 3 so that the drop to 0 of a moved layer can be seen.
    for (float x : {-20.0f, 0.0f, 20.0f}) s.Create("Layer", &o).transform().SetLocalPosition(x, 3.0f);
    strip = &o.Add<Scrolling>(Scrolling::Settings{.backgroundSize = 20, .viewZone = 10, .leftIndex = 0, .rightIndex = 2});
  });
  engine::Object& hills = strip->object();
  // Layers are read by their place among the children, which stays the same when they move. Left
  // and right order is told by leftIndex and rightIndex instead.
  auto x = [&](size_t i) { return hills.child(i).transform().localPosition().x; };
  // The camera at 15 is within the view zone of 10 from the rightmost layer at 20, so the leftmost
  // goes one width beyond it: 20 + 20 = 40. Layer 1 is then leftmost and layer 0 rightmost.
  cam->transform().SetLocalPosition({15, 0, -10});
  engine->RunTicks(1);
  EXPECT_FLOAT_EQ(x(0), 40);
  EXPECT_FLOAT_EQ(hills.child(0).transform().localPosition().y, 0) << "a moved layer sits on the strip's line";
  EXPECT_EQ(strip->leftIndex(), 1);
  EXPECT_EQ(strip->rightIndex(), 0);
  engine->RunTicks(5);
  EXPECT_FLOAT_EQ(x(0), 40);
  EXPECT_FLOAT_EQ(x(1), 0);
  EXPECT_FLOAT_EQ(x(2), 20);

  // Far to the left, one layer a tick comes round until the camera is covered again.
  cam->transform().SetLocalPosition({-25, 0, -10});
  // The leftmost layer is at 0, so the rightmost, at 40, goes to 0 - 20 = -20. On the next tick
  // the one at 20 goes to -20 - 20 = -40. The camera at -25 is then 15 from the leftmost layer,
  // outside the zone of 10, and the moves stop.
  engine->RunTicks(1);
  EXPECT_FLOAT_EQ(x(0), -20);
  EXPECT_EQ(strip->leftIndex(), 0);
  EXPECT_EQ(strip->rightIndex(), 2);
  engine->RunTicks(1);
  EXPECT_FLOAT_EQ(x(2), -40);
  engine->RunTicks(3);
  EXPECT_FLOAT_EQ(x(1), 0) << "nothing more moves once the camera is inside the strip";
}

TEST_F(StreetPiecesTest, ACrossingHoldsTheCarsUntilItIsLetGo) {
  Road* road = nullptr;
  engine::BoxCollider2D *up = nullptr, *down = nullptr, *box = nullptr;
  Build([&](engine::Scene& s) {
    AddMainCamera(s);
    engine::Object& crossing = s.Create("Crossing");
    // The sixth letter of the name, U or D, decides which collider pointer is filled, so a renamed
    // pass must keep that letter in place.
    auto pass = [&](const char* name) -> Pass& {
      engine::Object& o = s.Create(name, &crossing);
      (name[5] == 'U' ? up : down) = &o.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.isTrigger = true});
      return o.Add<Pass>(Pass::Settings{});
    };
    Pass& passUp = pass("Pass Up");
    Pass& passDown = pass("Pass Down");
    engine::Object& b = s.Create("Box", &crossing);
    box = &b.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.isTrigger = true});
    box->SetEnabled(false);
    road = &crossing.Add<Road>(Road::Settings{.passUp = passUp, .passDown = passDown, .crosswalkBox = *box});
  });
  // The order is up pass, down pass, crosswalk box. The box is on exactly when the passes are off.
  auto state = [&] { return std::array<bool, 3>{up->enabled(), down->enabled(), box->enabled()}; };
  EXPECT_EQ(state(), (std::array<bool, 3>{true, true, false}));
  up->object().Get<Pass>()->OnRoadStep();
  EXPECT_EQ(state(), (std::array<bool, 3>{false, false, true})) << "a step on either pass shuts both";
  road->LetCar();
  EXPECT_EQ(state(), (std::array<bool, 3>{true, true, false}));
  // The second round uses the other pass, which shows that both reach the road and that LetCar
  // made it ready for another step.
  down->object().Get<Pass>()->OnRoadStep();
  EXPECT_EQ(state(), (std::array<bool, 3>{false, false, true}));
}

TEST_F(StreetPiecesTest, ASidewalkGivesPointsBetweenItsEnds) {
  Sidewalk *walk = nullptr, *spot = nullptr;
  Build([&](engine::Scene& s) {
    auto make = [&](glm::vec3 a, glm::vec3 b) -> Sidewalk& {
      engine::Object& o = s.Create("Walk");
      engine::Object& from = s.Create("Start", &o);
      from.transform().SetLocalPosition(a);
      engine::Object& to = s.Create("End", &o);
      to.transform().SetLocalPosition(b);
      return o.Add<Sidewalk>(Sidewalk::Settings{.startPoint = from, .endPoint = to, .scaleFactor = 0.8f});
    };
    walk = &make({-4, -3, 0}, {6, -2, 0});
    // A walk whose ends coincide must give exactly that point, with no rounding error.
    spot = &make({2, -5, 0}, {2, -5, 0});
  });
  float lowest = 1e9f, highest = -1e9f;
  for (int i = 0; i < 200; ++i) {
    glm::vec3 p = walk->RandomPointOnPath();
    // The walk rises 1 over a length of 10, so x = 1 gives y = -3 + 5 / 10 = -2.5.
    EXPECT_NEAR(p.y, -3 + (p.x + 4) / 10, 1e-4) << "on the straight line between the ends";
    lowest = std::min(lowest, p.x);
    highest = std::max(highest, p.x);
    EXPECT_EQ(spot->RandomPointOnPath(), glm::vec3(2, -5, 0));
  }
  EXPECT_GE(lowest, -4);
  EXPECT_LE(highest, 6);
  // The walk is 10 long, so 200 draws spread evenly reach well beyond 8; draws bunched around the
  // middle or one end would not.
  EXPECT_GT(highest - lowest, 8) << "spread along the whole walk";
}

}  // namespace
}  // namespace town
