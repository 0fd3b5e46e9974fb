// Torvik mends a flat tyre in the garage, by pointer alone, from the town and back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/game.h"
#include "engine/runtime/playtest.h"
#include "engine/storage/prefs.h"
#include "route_support.h"

namespace {

using routes::Fresh;

TEST(GarageRoute, Explore) {
  auto dir = Fresh("garage-explore");
  {
    engine::PreferenceStore prefs(dir);
    prefs.SetString("UserSaver", R"({"characters":[{"name":0,"clothers":[],"carriedPrizes":[]}],"gameData":{"gameBuilding":11,"gameCharacter":0}})");
    prefs.Save();
  }
  engine::RunOptions o = routes::Options(dir);
  o.scene = "Garage";
  o.character = "Torvik";
  engine::Playtest p(o, app::Game());
  ASSERT_TRUE(p.ok()) << p.error();
  auto a = p.Wait(5.0);
  std::printf("%s\n", a.ToJson().c_str());
  p.Shot(PUDDLEWICK_BUILD_DIR "/garage_explore_1.png");
  std::printf("%s\n", p.Targets().ToJson().c_str());
  p.Quit();
}

}  // namespace
