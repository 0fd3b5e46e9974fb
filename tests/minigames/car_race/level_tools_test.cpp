// The tools that lay rows of pick-ups along a road: how high each item of a row stands, where the
// rows land on a road with a platform over part of it, how a doubled row is levelled and copied
// above itself, and the first tool's differences (items hung on the road piece, rows kept above 0).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <cmath>
#include <set>

#include "car_race_fixture.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/car_race/level/layers.h"
#include "minigames/car_race/level/level_generator.h"

namespace car_race::testing {
namespace {

using Type = SetDistrobutionType;

// The heights are worked out by a static function of kind, item index, row length and item height,
// so no scene is needed. Indices count from 0.
TEST(LevelTools, EachRowKindStandsItsItemsAtItsOwnHeight) {
  struct Case {
    Type type;
    int i, n;
    float h, want;
  };
  // Both horizontal kinds stand 2.5 item heights up, 2.5 * 0.6 = 1.5, for the first item as for
  // the last. The rising and falling values fit 0.8 of a height per step counted from opposite
  // ends: 2 * 0.8 = 1.6 and (5 - 1) * 0.8 = 3.2. The arc is 0 at its first item and 2.0 at the
  // middle of five. NUM_TYPES is no row kind and gives 0.
  const Case cases[] = {
      {Type::VERTICAL, 3, 5, 2.0f, 0.4f},        {Type::LINEAL_UP, 2, 5, 1.0f, 1.6f},
      {Type::LINEAR_DOWN, 1, 5, 1.0f, 3.2f},     {Type::ARC, 0, 5, 1.0f, 0.0f},
      {Type::ARC, 2, 5, 1.0f, 2.0f},             {Type::HORIZONTIAL_SINGLE, 0, 3, 0.6f, 1.5f},
      {Type::HORIZONTIAL_DOUBLE, 4, 5, 0.6f, 1.5f}, {Type::NUM_TYPES, 1, 5, 1.0f, 0.0f},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(LevelGenerator::CalCurrentItemYOffset(static_cast<int>(c.type), c.i, c.n, c.h), c.want)
        << "kind " << static_cast<int>(c.type) << " item " << c.i << " of " << c.n;
  }
  // The first tool has its own copy of the function; the middle of an arc of five must come out
  // the same in both.
  EXPECT_FLOAT_EQ(OldLevelGenerator::CalCurrentItemYOffset(static_cast<int>(Type::ARC), 2, 5, 1.0f), 2.0f);
}

// Each test starts the level, lays its own road far to the right, makes a spawner, runs one tool
// over it and then inspects the children the tool has added.
class LevelToolsOnARoad : public CarRaceTest {
 protected:
  static constexpr float kLeft = 1000.0f;
  static constexpr float kRight = 1200.0f;
  // Also the measure for the expected heights: an item is 2 * 0.3 = 0.6 high, so a level row
  // floats 2.5 * 0.6 = 1.5 over the road.
  static constexpr float kCoinRadius = 0.3f;

  /// A long flat piece of road with its top at `top`, far from the level, and a platform over
  /// part of it that is not road.
  void Road(float top) {
    road = &Scene().Create("Test Road");
    road->SetLayer(kGroundLayer);
    // The box is 2 high and centred 1 below `top`, which puts its upper face exactly at `top`: for
    // 2.0 it reaches from 0 to 2.
    road->transform().SetPosition({(kLeft + kRight) * 0.5f, top - 1.0f, 0.0f});
    road->Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {kRight - kLeft, 2.0f}});
    engine::Object& platform = Scene().Create("Test Platform");
    // The layer is what makes this "not road". A ray from above meets the platform before the
    // ground and finds no road there, so the stretch from x 1080 to 1100 has to stay empty.
    platform.SetLayer(kRoadObjectsLayer);
    platform.transform().SetPosition({kPlatformFrom + 10.0f, top + 3.0f, 0.0f});
    platform.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {20.0f, 0.5f}});
  }
  static constexpr float kPlatformFrom = 1080.0f;

  ItemSpawner& Spawner(int minCount, int maxCount) {
    // The template needs no capture because kCoinRadius is a static constant. The collider's size
    // matters, since the expected row heights are reckoned from it.
    engine::Template coin = [](engine::Object& root) {
      root.Add<engine::SpriteRenderer>(engine::SpriteRenderer::Settings{.sprite = "ui/icon_coin"});
      root.Add<engine::CircleCollider2D>(engine::CircleCollider2D::Settings{.radius = kCoinRadius, .isTrigger = true});
    };
    // Designated initialisers must follow the order in which Settings declares its fields, so the
    // maximum stands before the minimum although the parameters come the other way round.
    return Scene().Create("Spawner").Add<ItemSpawner>(ItemSpawner::Settings{
        .Items = {coin}, .itemName = "Coin", .maxCountWithinEachSet = maxCount, .minCountWithinEachSet = minCount});
  }

  // Direct children only, copied into a list of plain pointers; they dangle once a child is
  // removed.
  std::vector<engine::Object*> Placed(engine::Object& under) {
    std::vector<engine::Object*> out;
    for (size_t i = 0; i < under.childCount(); ++i) out.push_back(&under.child(i));
    return out;
  }

  // Null until Road has run; the scene owns the object.
  engine::Object* road = nullptr;
};

TEST_F(LevelToolsOnARoad, RowsLieOverTheRoadOnlyAndADoubledRowIsLevelledWithACopyAbove) {
  Start("Lunabel");
  Road(2.0f);
  Wait(0.05);
  engine::Object& level = Scene().Create("Placed");
  ItemSpawner& spawner = Spawner(2, 5);
  // The tool's stretch is x 1000 to 1198, and the loop below holds each item to these same two
  // limits.
  auto& tool = Scene().Create("Tool").Add<LevelGenerator>(LevelGenerator::Settings{
      .level = engine::Ref(level), .totalDistance = kRight - 2.0f, .roadBounds = {.min = {kLeft, 0.0f}, .max = {kRight, 2.0f}}});
  tool.RandomSpawn(spawner, 60.0f, 10.0f);

  std::vector<engine::Object*> items = Placed(level);
  // Enough items must have been placed for the checks in the loops to mean anything.
  ASSERT_GT(items.size(), 10u);
  const float h = 2.0f * kCoinRadius;
  std::set<std::string> names;
  std::map<float, std::vector<float>> heightsAt;
  for (engine::Object* item : items) {
    const glm::vec3 at = item->transform().position();
    names.insert(item->name());
    EXPECT_EQ(item->name().rfind("Coin ", 0), 0u) << item->name();
    EXPECT_GT(at.x, kLeft);
    EXPECT_LT(at.x, kRight - 2.0f);
    EXPECT_FALSE(at.x >= kPlatformFrom && at.x <= kPlatformFrom + 20.0f) << "under the platform the ray finds no road, at " << at.x;
    // A copy stands straight above its item, so both belong under one x. Rounding to hundredths
    // keeps tiny float differences from splitting such a pair into two keys.
    heightsAt[std::round(at.x * 100.0f) / 100.0f].push_back(at.y);
  }
  // A set drops repeats, so a copy with its item's name adds nothing and the count equals the
  // numbers handed out.
  EXPECT_EQ(names.size(), static_cast<size_t>(tool.id())) << "each placed item has its own number; a copy keeps its item's";
  int doubled = 0;
  for (auto& [x, ys] : heightsAt) {
    std::sort(ys.begin(), ys.end());
    // After sorting, the front is the row itself and not its copy: 2.0 + 1.5 = 3.5.
    EXPECT_NEAR(ys.front(), 2.0f + 2.5f * h, 0.02f) << "the lowest item at " << x << " floats over the road";
    if (ys.size() == 2) {
      ++doubled;
      EXPECT_GT(ys[1] - ys[0], h) << "the copy stands above, at " << x;
    }
    EXPECT_LE(ys.size(), 2u);
  }
  // Without at least one doubled and one single row, the checks on copies could pass with nothing
  // to look at.
  EXPECT_GT(doubled, 0) << "some rows are doubled";
  EXPECT_LT(doubled, static_cast<int>(heightsAt.size())) << "and some are single";
}

TEST_F(LevelToolsOnARoad, TheFirstToolHangsItemsOnTheRoadAndKeepsDoubledRowsAboveZero) {
  Start("Lunabel");
  // With the road at -4 a plain row lies at -4 + 1.5 = -2.5, below zero, so a row that was kept
  // above 0 can be told from one that was not.
  Road(-4.0f);
  Wait(0.05);
  ItemSpawner& spawner = Spawner(3, 4);
  // Hung on the road before the tool runs, the mover stands among the placed items later: it has
  // to be left out of the count and must survive the clearing.
  engine::Object& mover = road->CreateChild("Mover");
  auto& tool = Scene().Create("Old Tool").Add<OldLevelGenerator>(OldLevelGenerator::Settings{
      .totalDistance = kRight - 2.0f, .levelParts = {engine::Ref(*road)}});
  // It starts at x 0 and finds the level's own road first, then this one: only its items count here.
  tool.RandomSpawn(spawner, 40.0f);
  std::vector<engine::Object*> items;
  for (engine::Object* child : Placed(*road))
    if (child != &mover) items.push_back(child);
  ASSERT_FALSE(items.empty()) << "items hang on the road piece the ray found";
  for (engine::Object* item : items) {
    const float y = item->transform().position().y;
    // Two heights are right: -2.5 for a row left where the road puts it, or zero and above for one
    // that was lifted. The small slack is for float error.
    EXPECT_TRUE(std::abs(y - (-4.0f + 2.5f * 2.0f * kCoinRadius)) < 0.02f || y >= -0.01f) << item->name() << " at " << y;
  }
  tool.RoadSetActive(false);
  EXPECT_FALSE(road->activeSelf());
  tool.RoadSetActive(true);
  // Everything but the named child goes, and at once: the count is taken with no Wait in between.
  OldLevelGenerator::RemoveChilds(*road, "Mover");
  ASSERT_EQ(road->childCount(), 1u) << "only the mover is left";
  EXPECT_EQ(&road->child(0), &mover);
}

}  // namespace
}  // namespace car_race::testing
