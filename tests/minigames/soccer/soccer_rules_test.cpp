// The pitch's rules: what a swipe kicks, how long a curved kick flies, the movers' and the
// kicker's tables, the movers' steps, and a shot that ends once however many areas it meets.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "../../engine/core/test_support.h"
#include "app/game.h"
#include "engine/render/asset_store.h"
#include "foundation/save/buildings_score.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/runtime/playtest.h"
#include "minigames/framework/ai_goal_keeper_settings.h"
#include "minigames/soccer/ai_players.h"
#include "minigames/soccer/ball_soccer.h"
#include "minigames/soccer/soccer_control_service.h"
#include "minigames/soccer/soccer_game_controller.h"
#include "../../routes/route_support.h"

namespace soccer {
namespace {

constexpr const char* kAssets = PUDDLEWICK_BUILD_DIR "/assets";

/// With the engine running and the baked data in place.
class SoccerData : public engine::testing::EngineTest {
 protected:
  // The store is set after the base set-up and before the test body, since tables loaded without a
  // path are meant to read the built assets.
  void SetUp() override {
    EngineTest::SetUp();
    engine::AssetStore::SetDefault(std::make_shared<engine::AssetStore>(kAssets));
  }
};

TEST(SoccerSwipe, OnlyATimedSwipeUpwardsKicks) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* what;
    glm::vec2 from, to;
    float seconds;
    bool kicks;
  };
  // Zero, negative and NaN durations are refused because the kick divides by the time. The row
  // along the ground rises 5 over 300 sideways, so rising a little is not enough to kick.
  const Case cases[] = {
      {"up and a little right", {0, 0}, {40, 300}, 0.2f, true},
      {"a press and release in one tick", {0, 0}, {0, 300}, 0.0f, false},
      {"a tap", {10, 10}, {10, 10}, 0.0f, false},
      {"no time at all, backwards", {0, 0}, {0, 300}, -0.1f, false},
      {"a duration that is not a number", {0, 0}, {0, 300}, nan, false},
      {"a point that is not a number", {0, 0}, {nan, 300}, 0.2f, false},
      {"an endless point", {0, 0}, {inf, 300}, 0.2f, false},
      {"along the ground", {0, 0}, {300, 5}, 0.2f, false},
      {"downwards", {0, 0}, {-40, -300}, 0.2f, false},
      {"standing still over time", {5, 5}, {5, 5}, 0.5f, false},
  };
  for (const Case& c : cases) {
    std::optional<glm::vec3> kick = SoccerControlService::SwipeKick(c.from, c.to, c.seconds);
    EXPECT_EQ(kick.has_value(), c.kicks) << c.what;
    if (kick) {
      EXPECT_TRUE(std::isfinite(kick->x) && std::isfinite(kick->y)) << c.what;
      // The upward part is the swipe's height over its time: 300 in 0.2 seconds gives 1500.
      EXPECT_FLOAT_EQ(kick->y, (c.to.y - c.from.y) / c.seconds) << c.what;
    }
  }
}

TEST(SoccerSwipe, ACurvedKickFliesTwoAndAHalfTimesTheSwipeWithinItsBounds) {
  // 0.05 and 0.1 seconds would give 0.125 and 0.25, so both are raised to 0.35. 0.2 gives 0.5
  // unchanged, and 1.0 would give 2.5 but is held at 0.6.
  const std::vector<std::pair<float, float>> cases = {{0.05f, 0.35f}, {0.1f, 0.35f}, {0.2f, 0.5f}, {1.0f, 0.6f}};
  for (auto [swipe, flight] : cases) EXPECT_FLOAT_EQ(BallSoccer::CurveSeconds(swipe), flight) << swipe;
}

TEST(SoccerTables, TheMoverTableRepeatsItsLastRowAndAnEmptyOneGivesNone) {
  // Each row reads minX, maxX, velocity, deltaX. Indexes past the end fall back to the last row,
  // so 4 gives the same as 1.
  minigames::AIGoalKeeperSettings table({{-1, 1, 1, 0.5f}, {-2, 2, 2, 1}});
  EXPECT_FLOAT_EQ(table.GetSettings(0)->maxX, 1.0f);
  EXPECT_FLOAT_EQ(table.GetSettings(1)->maxX, 2.0f);
  EXPECT_FLOAT_EQ(table.GetSettings(4)->maxX, 2.0f) << "the fourth success still uses row 1";
  EXPECT_FALSE(minigames::AIGoalKeeperSettings().GetSettings(0).has_value());
  // Empties the log, so that errors left from here are not counted by a later test that expects
  // none.
  engine::log::TakeErrors();
}

TEST_F(SoccerData, TheShippedTablesReadAndReachEveryTarget) {
  minigames::AIGoalKeeperSettings movers = minigames::AIGoalKeeperSettings::Load();
  ASSERT_GE(movers.size(), 2u);
  for (const auto& row : movers.settingsList) EXPECT_GT(row.velocity, 0.0f);
  AIKickerSettings kicker = AIKickerSettings::Load();
  // A row for the starting one and one more for every two saves up to the highest target, 30.
  EXPECT_GT(kicker.settingsList.size(), 30u / 2u);
  for (const auto& row : kicker.settingsList) {
    EXPECT_GE(row.minY, 100.0f);
    EXPECT_LE(row.maxY, 3000.0f);
  }
  EXPECT_TRUE(engine::log::TakeErrors().empty());
}

TEST(SoccerTables, AKickerPastItsTableKicksWithTheLastRow) {
  // Index 7 in a table of two rows gives the last one, with a maxY of 400. An empty table has no
  // last row and gives no value.
  AIKickerSettings table({{0, 1, 100, 200}, {2, 3, 300, 400}});
  EXPECT_FLOAT_EQ(table.GetSettings(7)->maxY, 400.0f);
  EXPECT_FALSE(AIKickerSettings().GetSettings(0).has_value());
}

TEST(SoccerTables, ABrokenTableIsLoggedAndLeavesTheMoversStanding) {
  auto dir = routes::Fresh("soccer-bad-table");
  auto path = dir / "movers.json";
  {
    std::FILE* f = std::fopen(path.c_str(), "w");
    std::fputs(R"({"settingsList": [{"minX": -1, "maxX": 1, "velocity": 0, "deltaX": 1}]})", f);
    // Closing the file flushes the text to disk; Load() below could otherwise find it empty.
    std::fclose(f);
  }
  // The row's velocity is 0, and a step's time is its length divided by the velocity, so such a
  // row is dropped. That leaves the table empty and an error in the log.
  minigames::AIGoalKeeperSettings table = minigames::AIGoalKeeperSettings::Load(path.string());
  EXPECT_TRUE(table.empty()) << "a mover without speed is no row";
  EXPECT_FALSE(engine::log::TakeErrors().empty());
  std::filesystem::remove_all(dir);
}

TEST_F(SoccerData, AStepAimsAtLeastHalfTheSmallestStepAwayAndAtMostTheRange) {
  engine::Engine e(engine::testing::ManualSettings());
  // With a deltaX of 2 the shortest aim is 1 from the middle, and the range ends at 3 on both
  // sides. Many steps are drawn so that the bounds are tried with many values.
  minigames::AIGoalKeeperSettings table({{-3, 3, 2, 2}});
  AIGoalKeeper keeper(0, table, nullptr);
  keeper.InitSettings();
  for (int i = 0; i < 200; ++i) {
    auto [x, seconds] = keeper.NextStep(0.5f);
    EXPECT_GE(std::abs(x), 1.0f);
    EXPECT_LE(std::abs(x), 3.0f);
    // 0.25 is the square of the 0.5 passed in, and 2 is the velocity. A target of -2 takes
    // sqrt(4.25) / 2, about 1.03 seconds, where the plain distance of 2.5 would take 1.25.
    EXPECT_FLOAT_EQ(seconds, std::sqrt(0.25f + x * x) / 2.0f) << "the time runs over the length of (x, target)";
    EXPECT_EQ(x < 0.0f, i % 2 == 0) << "the first step goes left, then they alternate";
  }
}

TEST_F(SoccerData, EveryFriendWhoPlaysHasALadderOnThePitchAndTheCourt) {
  foundation::BuildingsScore ladders = foundation::BuildingsScore::Load();
  for (auto building : {foundation::BuildingName::Soccer, foundation::BuildingName::Basketball}) {
    // Each of these four friends is looked up for both buildings, and a ladder that starts at 0
    // fails as well as a missing one.
    for (auto who : {foundation::CharactersName::Torvik, foundation::CharactersName::Dunmo, foundation::CharactersName::Jelvy,
                     foundation::CharactersName::Dabbit}) {
      const auto* ladder = ladders.GetCharacterScore(building, who);
      ASSERT_NE(ladder, nullptr) << foundation::Name(building) << " " << foundation::Name(who);
      EXPECT_GT(ladder->startingScore, 0);
    }
  }
}

// In its own scene: a shot ends once, whatever it meets afterwards.
TEST(SoccerShot, AShotEndsOnceHoweverManyAreasTheBallMeets) {
  auto dir = routes::Fresh("soccer-one-end");
  engine::RunOptions options = routes::Options(dir);
  options.scene = "Soccer";
  options.character = "Torvik";
  engine::Playtest p(options, app::Game());
  ASSERT_TRUE(p.ok()) << p.error();
  // Gives the scene time to reach ReadyToShoot, which the state check below relies on.
  p.Wait(8.0);
  auto* game = engine::FindObjectOfType<SoccerGameController>();
  ASSERT_NE(game, nullptr);
  ASSERT_EQ(game->GameState(), SoccerGameState::ReadyToShoot);
  game->Goal(true);
  EXPECT_EQ(game->Goals(), 0) << "no shot was taken";
  // Goal() counts only while a shot is being played, so the state is set by hand instead of
  // kicking a ball.
  game->GameState(SoccerGameState::Playing);
  game->Goal(true);
  // The first call has already moved the game to Finishing, so neither this miss nor the goal
  // after it changes anything: the count stays 1, not 2.
  game->Goal(false);
  game->Goal(true);
  EXPECT_EQ(game->Goals(), 1);
  EXPECT_EQ(game->GameState(), SoccerGameState::Finishing);
  p.Wait(2.5);
  EXPECT_EQ(game->GameState(), SoccerGameState::ReadyToShoot) << "one next shot";
  auto answer = p.Quit();
  EXPECT_TRUE(answer.errors.empty());
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace soccer
