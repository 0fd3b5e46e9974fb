// The list of games as the child meets it on the street: a building whose game this build lacks
// leaves the child in the town, and a game registered by its one line plays from its building.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/game.h"
#include "engine/core/engine.h"
#include "engine/runtime/playtest.h"
#include "garage_entry.h"
#include "pond/pond_game.h"
#include "route_support.h"

namespace {

// The buildings' numbers, as the player record keeps them.
constexpr int kPizza = 5;
// A building whose game this build is made to lack, by its name registered without a builder.
constexpr int kArtSchool = 8;
void LeaveOutTheArtSchool(engine::Engine& e) { e.RegisterScene("ArtSchool", nullptr); }
// The first friend both buildings offer.
constexpr int kTibbet = 1;

class GameListRoute : public ::testing::Test {
 protected:
  void StartInTown(const std::string& name, int building, app::RegisterGame more = nullptr) {
    auto dir = routes::Fresh(name);
    routes::OwnBuildingAndFriend(dir, building, kTibbet, 30);
    engine::RunOptions o = routes::Options(dir);
    o.scene = "TownScene";
    std::vector<app::RegisterGame> games;
    if (more) games.push_back(more);
    p = std::make_unique<engine::Playtest>(o, app::Game(games));
    ASSERT_TRUE(p->ok()) << p->error();
    Keep(p->Wait(2.0));
  }

  void TearDown() override {
    if (p) Keep(p->Quit());
  }

  engine::PlaytestAnswer Keep(engine::PlaytestAnswer a) {
    errors.insert(errors.end(), a.errors.begin(), a.errors.end());
    events.insert(events.end(), a.events.begin(), a.events.end());
    return a;
  }
  routes::Keeper Keeper() {
    return [this](engine::PlaytestAnswer a) { return Keep(a); };
  }
  bool Seen(const std::string& part) const {
    return std::any_of(events.begin(), events.end(), [&](const std::string& e) { return e.find(part) != std::string::npos; });
  }
  /// Whether anything pressable lies on a path holding `part`.
  bool Pressable(const std::string& part) {
    auto seen = Keep(p->Targets());
    return std::any_of(seen.targets.begin(), seen.targets.end(),
                       [&](const engine::PlaytestTarget& t) { return t.path.find(part) != std::string::npos; });
  }

  std::unique_ptr<engine::Playtest> p;
  std::vector<std::string> errors;
  std::vector<std::string> events;
};

TEST_F(GameListRoute, ABuildingWhoseGameIsMissingSaysSoOnceAndLeavesTheChildFreeInTheTown) {
  StartInTown("missing-game", kArtSchool, LeaveOutTheArtSchool);
  ASSERT_EQ(routes::EnterBuilding(*p, Keeper(), "ArtSchool", "TownScene"), "TownScene");
  // Long enough for the loading panel to have shown, had it been put up.
  Keep(p->Wait(3.0));
  EXPECT_EQ(Keep(p->Wait(0.1)).scene, "TownScene");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("\"ArtSchool\""), std::string::npos) << errors[0];
  // Nothing covers the street: the same building opens its popup once more.
  const engine::PlaytestTarget* school = (Keep(p->Targets()), p->FindTarget("Building ArtSchool"));
  ASSERT_NE(school, nullptr);
  Keep(p->Tap(school->x, school->y));
  Keep(p->Wait(0.6));
  EXPECT_TRUE(Pressable("ChoosingPopUp"));
}

TEST_F(GameListRoute, AGameRegisteredByOneLinePlaysFromItsBuildingAndEndsBackInTown) {
  StartInTown("pond", kPizza, pond::RegisterScenes);
  ASSERT_EQ(routes::EnterBuilding(*p, Keeper(), "Pizza", pond::kPondScene), pond::kPondScene);
  // The advert card that opens every game covers it, and takes every press, for its two seconds.
  const engine::PlaytestTarget* star = nullptr;
  for (int i = 0; i < 8 && !star; ++i) {
    Keep(p->Wait(0.5));
    star = (Keep(p->Targets()), p->FindTarget("Star"));
  }
  ASSERT_NE(star, nullptr);
  std::string scene = Keep(p->Tap(star->x, star->y)).scene;
  for (int i = 0; i < 10 && scene != "TownScene"; ++i) scene = Keep(p->Wait(0.5)).scene;
  EXPECT_EQ(scene, "TownScene");
  EXPECT_TRUE(Seen("game_completed")) << "the game reports its end as every game does";
  for (const auto& e : errors) ADD_FAILURE() << e;
}

}  // namespace
