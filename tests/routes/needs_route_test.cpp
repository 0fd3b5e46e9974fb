// A friend gets tired and needs the toilet while the game is closed: a short absence lowers both
// by the hours away, a long one empties just one of them.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "app/game.h"
#include "engine/runtime/playtest.h"
#include "engine/storage/prefs.h"
#include "route_support.h"

namespace {

using nlohmann::json;

/// Torvik's needs as the closed game's store holds them.
json TorviksNeeds(const std::filesystem::path& dir) {
  engine::PreferenceStore store(dir);
  return json::parse(store.GetString("CharacterNeedsSaver"))["charactersData"]["Torvik"]["data"];
}

/// Plays a second in the town `hoursLater` after the first start, and closes the game.
void PlayAt(const std::filesystem::path& dir, double hoursLater) {
  engine::RunOptions o = routes::Options(dir);
  o.scene = "TownScene";
  o.now = o.now->AddSeconds(hoursLater * 3600.0);
  engine::Playtest p(o, app::Game());
  ASSERT_TRUE(p.ok()) << p.error();
  auto a = p.Wait(1.5);
  EXPECT_TRUE(a.errors.empty()) << a.errors.front();
  p.Quit();
}

TEST(NeedsRoute, HoursAwayTireAFriendAndALongAbsenceEmptiesOneNeed) {
  auto dir = routes::Fresh("needs-away");
  {
    engine::PreferenceStore store(dir);
    store.SetString("UserSaver", R"({"characters":[{"name":0,"clothers":[],"carriedPrizes":[]}]})");
    store.Save();
  }
  PlayAt(dir, 0);
  json fresh = TorviksNeeds(dir);
  EXPECT_GT(fresh["Energy"].get<float>(), 0.99f);
  EXPECT_LT(fresh["Energy"].get<float>(), 1.0f) << "a little play tires a little";

  // Torvik's Energy runs down at 0.06 an hour times 1.2, Bathroom at 0.1.
  PlayAt(dir, 5);
  json later = TorviksNeeds(dir);
  EXPECT_NEAR(later["Energy"].get<float>(), fresh["Energy"].get<float>() - 0.36f, 0.002f);
  EXPECT_NEAR(later["Bathroom"].get<float>(), fresh["Bathroom"].get<float>() - 0.5f, 0.002f);
  EXPECT_EQ(later["Satiation"].get<float>(), 1.0f);

  PlayAt(dir, 5 + 24);
  json empty = TorviksNeeds(dir);
  float energy = empty["Energy"].get<float>(), bathroom = empty["Bathroom"].get<float>();
  EXPECT_TRUE((energy == 0.0f) != (bathroom == 0.0f)) << "just one need empties: " << empty.dump();
  EXPECT_NEAR(energy + bathroom, energy == 0.0f ? later["Bathroom"].get<float>() : later["Energy"].get<float>(), 0.002f)
      << "the other keeps its value";
  std::filesystem::remove_all(dir);
}

}  // namespace
