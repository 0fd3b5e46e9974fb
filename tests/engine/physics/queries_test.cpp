// Flat queries: points, shapes and rays, their order, masks and flags.
#include "physics_fixture.h"

namespace physics_test {
namespace {

using namespace engine;

// Runs the flat queries straight against the physics world, mostly right after Start or after a
// change to a transform, with no tick in between. Such a query must therefore see the objects as
// they stand at that moment. Results are compared by object name, so each object in a scene has
// its own.
class Queries : public PhysicsTest {};

TEST_F(Queries, PointQueriesListEveryHitInCreationOrder) {
  Start([&](Scene& s) {
    s.Create("Big").Add<BoxCollider2D>(BoxCollider2D::Settings{.size = {6, 6}});
    Object& round = s.Create("Round");
    // The circle is off centre but still covers the origin, which is 0.5 away from its centre with
    // a radius of 1.
    round.transform().SetPosition(0.5f, 0.0f);
    round.Add<CircleCollider2D>(CircleCollider2D::Settings{.radius = 1, .isTrigger = true});
    Object& wedge = s.Create("Wedge");
    wedge.Add<PolygonCollider2D>(PolygonCollider2D::Settings{.paths = {{{-1, -1}, {1, -1}, {0, 1}}}});
    wedge.Add<Rigidbody2D>(Rigidbody2D::Settings{.type = BodyType::Kinematic});
    s.Create("Far").Add<BoxCollider2D>(BoxCollider2D::Settings{.offset = {20, 0}});
  });
  Log expected{"Big", "Round", "Wedge"};
  EXPECT_EQ(Names(world().OverlapPointAll({0, 0})), expected);
  // Moving colliders about reshuffles the tree, not the answer.
  for (const char* name : {"Big", "Round"}) {
    Find(name).transform().Translate({30, 0, 0});
    // The sync between the two moves makes the world take in the far position. Without it the
    // moves would cancel out before the world saw either, and nothing would be reshuffled.
    world().SyncTransforms();
    Find(name).transform().Translate({-30, 0, 0});
  }
  e.RunTicks(2);
  EXPECT_EQ(Names(world().OverlapPointAll({0, 0})), expected);
  // The single query gives the first entry of the full list, here the collider created first.
  EXPECT_EQ(world().OverlapPoint({0, 0})->name(), "Big");
  EXPECT_EQ(Names(world().OverlapPointAll({0, 0}, kAllLayers, {.hitTriggers = false})), (Log{"Big", "Wedge"}));
  EXPECT_EQ(Names(world().OverlapBoxAll({20, 0}, {1, 1}, 45)), Log{"Far"});
  // The circle reaches left to x = 2.9 and Big ends at x = 3, so they overlap by 0.1. Round ends
  // at 1.5 and stays out.
  EXPECT_EQ(Names(world().OverlapCircleAll({4.5f, 0}, 1.6f)), Log{"Big"});
}

// One set of query flags with what the ray should meet, nearest first. The list must not be empty,
// because the test takes its front as the answer for the single ray.
struct RayCase {
  // Becomes part of the test's name, so it must be unique and made of letters and digits, as
  // GoogleTest requires.
  const char* name;
  QueryOptions options;
  Log hits;
  float firstDistance;
};

class RayFlags : public PhysicsTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RayFlags, DecideWhatARayMeets) {
  Start([&](Scene& s) {
    // This box surrounds the ray's origin. It counts as a hit at distance 0 unless hitStartInside
    // is off.
    s.Create("Start").Add<BoxCollider2D>(BoxCollider2D::Settings{.size = {2, 2}});
    Object& mist = s.Create("Mist");
    mist.transform().SetPosition(5.0f, 0.0f);
    mist.Add<BoxCollider2D>(BoxCollider2D::Settings{.isTrigger = true});
    Object& wall = s.Create("Wall");
    wall.transform().SetPosition(10.0f, 0.0f);
    wall.Add<BoxCollider2D>();
  });
  const RayCase& c = GetParam();
  std::vector<std::string> names;
  auto hits = world().RaycastAll({0, 0}, {1, 0}, kNoLimit, kAllLayers, c.options);
  for (auto& h : hits) names.push_back(h.collider->name());
  EXPECT_EQ(names, c.hits);
  RaycastHit2D first = world().Raycast({0, 0}, {1, 0}, kNoLimit, kAllLayers, c.options);
  ASSERT_TRUE(first);
  EXPECT_EQ(first.collider->name(), c.hits.front());
  EXPECT_NEAR(first.distance, c.firstDistance, 1e-3f);
  // This holds for starts inside a collider too: with no surface crossed, the normal still points
  // back against the ray.
  EXPECT_NEAR(first.normal.x, -1.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Flags, RayFlags,
                         ::testing::Values(RayCase{"Defaults", {}, {"Start", "Mist", "Wall"}, 0.0f},
                                           RayCase{"NotFromInside", {.hitStartInside = false}, {"Mist", "Wall"}, 4.5f},
                                           RayCase{"NoTriggers", {.hitTriggers = false}, {"Start", "Wall"}, 0.0f},
                                           RayCase{"Neither", {.hitTriggers = false, .hitStartInside = false}, {"Wall"}, 9.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Queries, RaysHonourTheLayerMaskAndTheirLength) {
  Start([&](Scene& s) {
    Object& near = s.Create("Near");
    near.SetLayer(2);
    near.transform().SetPosition(3.0f, 0.0f);
    near.Add<CircleCollider2D>();
    Object& far = s.Create("Far");
    far.SetLayer(5);
    far.transform().SetPosition(8.0f, 0.0f);
    // The edge is an upright segment through x = 8, so the ray meets it at exactly 8 and a limit
    // of 7 falls short.
    far.Add<EdgeCollider2D>(EdgeCollider2D::Settings{.points = {{0, -1}, {0, 1}}});
  });
  EXPECT_EQ(world().Raycast({0, 0}, {2, 0}).collider->name(), "Near");
  // Near stands in front at x = 3 but is on layer 2, so a mask of layer 5 alone lets the ray pass
  // through it.
  RaycastHit2D masked = world().Raycast({0, 0}, {1, 0}, kNoLimit, LayerBit(5));
  ASSERT_TRUE(masked);
  EXPECT_EQ(masked.collider->name(), "Far");
  EXPECT_NEAR(masked.distance, 8.0f, 1e-3f);
  EXPECT_FALSE(world().Raycast({0, 0}, {1, 0}, 7.0f, LayerBit(5)));
  EXPECT_FALSE(world().Raycast({0, 0}, {-1, 0}));
}

TEST_F(Queries, AZeroScaleColliderTakesNoHits) {
  Start([&](Scene& s) {
    Object& button = s.Create("Button");
    button.transform().SetLocalScale(0.0f);
    button.Add<BoxCollider2D>(BoxCollider2D::Settings{.size = {2, 2}});
    // Flattening one axis is enough: the coin keeps its width but has no height, and must be
    // missed like the button scaled to nothing.
    s.Create("Coin").Add<CircleCollider2D>().transform().SetLocalScale({1, 0, 1});
  });
  EXPECT_EQ(world().OverlapPoint({0, 0}), nullptr);
  EXPECT_FALSE(world().Raycast({-5, 0}, {1, 0}));
  // Scaling back must revive the collider without a tick. The box then spans -1 to 1, so a ray
  // from x = -5 travels 4.
  Find("Button").transform().SetLocalScale(1.0f);
  EXPECT_EQ(world().OverlapPoint({0, 0})->name(), "Button");
  EXPECT_NEAR(world().Raycast({-5, 0}, {1, 0}).distance, 4.0f, 1e-4f);
}

TEST_F(Queries, CollidersFollowScaleFlipsAndOffsets) {
  Start([&](Scene& s) {
    Object& sign = s.Create("Sign");
    sign.transform().SetPosition(10.0f, 0.0f);
    sign.transform().SetLocalScale({-2, 1, 1});
    sign.Add<BoxCollider2D>(BoxCollider2D::Settings{.offset = {1, 0}});
    Object& pill = s.Create("Pill");
    pill.transform().SetPosition(-10.0f, 0.0f);
    pill.transform().SetLocalAngle(90.0f);
    pill.Add<CapsuleCollider2D>(CapsuleCollider2D::Settings{.size = {1, 4}});
  });
  // The offset is flipped with the sign: its box spans x 7 to 9.
  EXPECT_NE(world().OverlapPoint({8, 0}), nullptr);
  // An offset scaled but not flipped would put the box at x 11 to 13.
  EXPECT_EQ(world().OverlapPoint({11, 0}), nullptr);
  // The upright capsule lies on its side once turned.
  EXPECT_NE(world().OverlapPoint({-11.8f, 0}), nullptr);
  // This point lies inside the capsule before its turn, when it reaches 2 up and down, but outside
  // it afterwards, when it reaches only 0.5.
  EXPECT_EQ(world().OverlapPoint({-10, 1.5f}), nullptr);
  Bounds2D b = Find("Pill").Get<CapsuleCollider2D>()->bounds();
  // Turned on its side, the capsule is 4 wide about x = -10 and 1 high, so it runs from -12 to -8
  // and from -0.5 to 0.5.
  EXPECT_NEAR(b.min.x, -12.0f, 0.02f);
  EXPECT_NEAR(b.max.y, 0.5f, 0.02f);
}

TEST_F(Queries, AClonedColliderIsANewOneMadeLater) {
  Start([&](Scene& s) {
    Object& coin = s.Create("Coin");
    coin.Add<CircleCollider2D>(CircleCollider2D::Settings{.isTrigger = true});
  });
  Object& copy = e.activeScene().Clone(Find("Coin"));
  copy.SetName("Copy");
  // Both coins cover the same point, so only the order of creation decides the list, and the clone
  // comes second.
  EXPECT_EQ(Names(world().OverlapPointAll({0, 0})), (Log{"Coin", "Copy"}));
  // Deactivating the source takes only its own collider out, and at once. The clone has to go on
  // being found.
  Find("Coin").SetActive(false);
  EXPECT_EQ(Names(world().OverlapPointAll({0, 0})), Log{"Copy"});
}

TEST_F(Queries, ConcaveOutlinesHoldOnlyTheirInside) {
  Start([&](Scene& s) {
    // An L: the notch at the top right is empty.
    s.Create("L").Add<PolygonCollider2D>(PolygonCollider2D::Settings{.paths = {{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}}});
  });
  EXPECT_NE(world().OverlapPoint({0.5f, 1.5f}), nullptr);
  EXPECT_NE(world().OverlapPoint({1.5f, 0.5f}), nullptr);
  // The point is inside the outline's bounding box and on the line from (2, 1) to (1, 2) that a
  // convex hull would draw across the notch, so a shape filled in either way would wrongly hold
  // it.
  EXPECT_EQ(world().OverlapPoint({1.5f, 1.5f}), nullptr);
}

}  // namespace
}  // namespace physics_test
