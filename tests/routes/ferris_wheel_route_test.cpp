// The big wheel played by pointer alone: the first visit of the day adds the free ride, a tap on
// the handle sends the friend to press it, the won prize is saved, and back leads to the street.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "app/game.h"
#include "engine/runtime/playtest.h"
#include "engine/storage/prefs.h"
#include "route_support.h"

namespace {

using nlohmann::json;
using routes::Fresh;

// Seeds a save, opens the wheel on it, takes one ride and compares the saved user data before and
// after. Saved reads that data from the running game's own preference store, not from the folder,
// and gives an empty object when nothing is stored. The seed must be written before the Playtest
// starts, and the first reading taken before the handle is tapped.
json Saved(engine::Playtest& p) {
  return json::parse(p.game().engine().system<engine::PreferenceSystem>()->store().GetString("UserSaver", "{}"));
}

TEST(FerrisWheelRoute, TheFreeRideIsTakenAtTheHandleAndItsPrizeSaved) {
  auto dir = Fresh("ferris-ride");
  {
    // The inner scope ends the store's life before the game opens the same folder, so the two
    // never hold it together.
    engine::PreferenceStore prefs(dir);
    json user = {{"coins", 400},
                 {"characters", json::array({{{"name", 0}, {"clothers", json::array()}, {"carriedPrizes", json::array()}}})},
                 {"gameData", {{"gameBuilding", 3}, {"gameCharacter", 0}}},
                 {"freeSpinData",
                  {{"spinCount", 0}, {"freeSpinDate", "2027-01-24T00:00:00.0000000+01:00"}, {"isReceived", false}}}};
    prefs.SetString("UserSaver", user.dump());
    prefs.SetInt("rc_characters_count", 1);
    prefs.Save();
  }
  engine::RunOptions o = routes::Options(dir);
  o.scene = "FerrisWheel";
  engine::Playtest p(o, app::Game());
  ASSERT_TRUE(p.ok()) << p.error();
  auto first = p.Wait(1.5);
  ASSERT_EQ(first.scene, "FerrisWheel");
  EXPECT_TRUE(first.errors.empty()) << first.errors.front();
  json start = Saved(p);
  EXPECT_EQ(start["freeSpinData"]["spinCount"], 1) << "a week away still gives one free ride";
  // From a seeded date of 24 January, a week away makes it the 31st, and the next midnight is 1
  // February.
  EXPECT_EQ(start["freeSpinData"]["freeSpinDate"], "2027-02-01T00:00:00.0000000+01:00") << "the next one comes at midnight";

  p.Targets();
  const engine::PlaytestTarget* handle = p.FindTarget("Handle");
  ASSERT_NE(handle, nullptr);
  auto tapped = p.Tap(handle->x, handle->y);
  auto ride = p.Wait(22.0);
  // A sound may fall in the answer to the tap or in the one to the long wait, so both lists are
  // joined before searching.
  std::vector<std::string> sounds = tapped.sounds;
  sounds.insert(sounds.end(), ride.sounds.begin(), ride.sounds.end());
  auto heard = [&](const std::string& name) {
    for (const auto& s : sounds) {
      if (s.find(name) != std::string::npos) return true;
    }
    return false;
  };
  EXPECT_TRUE(heard("handle"));
  EXPECT_TRUE(heard("prize"));

  json after = Saved(p);
  int spins = after["freeSpinData"]["spinCount"];
  int coins = after["coins"];
  // The prize may be coins or further rides. 0 spins with 450 coins passes, and so do 2 spins with
  // 400; 0 spins with 400 coins fails, as the ride was spent for nothing.
  EXPECT_TRUE((spins == 0 && coins > 400) || (spins > 0 && coins == 400)) << "spins " << spins << " coins " << coins;

  p.Targets();
  const engine::PlaytestTarget* back = p.FindTarget("Back");
  ASSERT_NE(back, nullptr);
  p.Tap(back->x, back->y);
  EXPECT_EQ(p.Wait(1.0).scene, "TownScene");
  auto last = p.Quit();
  EXPECT_TRUE(last.errors.empty()) << last.errors.front();
}

}  // namespace
