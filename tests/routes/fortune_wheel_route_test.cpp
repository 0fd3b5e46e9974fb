// The fortune wheel played by pointer alone: a spin from the play button pays one spin, the
// wheel's prize is counted, the flows are in the analytics log, and back leads to where the child
// came from. With no spin left the advert face adds spins.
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

// A child who started two days ago, with some spins left.
void PrepareRecord(const std::filesystem::path& dir, int spins) {
  engine::PreferenceStore prefs(dir);
  json user = {{"coins", 400},
               {"characters", json::array({{{"name", 0}, {"clothers", json::array()}, {"carriedPrizes", json::array()}}})},
               {"freeSpinData",
                {{"spinCount", spins},
                 {"freeSpinDate", "2027-01-29T09:00:00.0000000+01:00"},
                 {"spinnerOpenDate", "2027-01-30T09:00:00.0000000+01:00"},
                 {"isReceived", false}}}};
  prefs.SetString("UserSaver", user.dump());
  prefs.SetInt("rc_characters_count", 1);
  prefs.Save();
}

json Saved(engine::Playtest& p) {
  return json::parse(p.game().engine().system<engine::PreferenceSystem>()->store().GetString("UserSaver", "{}"));
}

engine::RunOptions StartIn(const std::filesystem::path& dir, const char* scene) {
  engine::RunOptions o = routes::Options(dir);
  o.scene = scene;
  return o;
}

bool Logged(const std::vector<std::string>& events, const std::string& id) {
  for (const auto& e : events) {
    json j = json::parse(e);
    if (j.value("name", "") == "wheel_of_fortune_flows" && j.value("value", "") == id) return true;
  }
  return false;
}

TEST(FortuneWheelRoute, FromTheTownASpinPaysOneSpinCountsThePrizeAndBackReturnsToTheTown) {
  auto dir = Fresh("wheel-spin");
  PrepareRecord(dir, 2);
  engine::Playtest p(StartIn(dir, "TownScene"), app::Game());
  ASSERT_TRUE(p.ok()) << p.error();
  p.Wait(1.5);
  p.Targets();
  const engine::PlaytestTarget* button = p.FindTarget("Fortune Wheel");
  ASSERT_NE(button, nullptr) << "the wheel is open to a child who started two days ago";
  p.Tap(button->x, button->y);
  auto first = p.Wait(1.0);
  ASSERT_EQ(first.scene, "WheelOfFourtune");
  EXPECT_TRUE(first.errors.empty()) << first.errors.front();
  EXPECT_TRUE(Logged(first.events, "wheel_scene_started"));

  p.Targets();
  const engine::PlaytestTarget* play = p.FindTarget("Spin Button");
  ASSERT_NE(play, nullptr);
  auto tapped = p.Tap(play->x, play->y);
  std::vector<std::string> events = tapped.events;
  double waited = 0;
  bool backShown = false;
  // The drive runs 4 to 7 s, the wheel coasts to a halt and the prize is counted over a few more.
  while (waited < 40.0) {
    auto a = p.Wait(1.0);
    waited += 1.0;
    events.insert(events.end(), a.events.begin(), a.events.end());
    p.Targets();
    if (waited > 8.0 && p.FindTarget("Back") != nullptr) {
      backShown = true;
      break;
    }
  }
  ASSERT_TRUE(backShown) << "the wheel came to rest and its prize was counted";
  EXPECT_TRUE(Logged(events, "wheel_spinned"));
  std::printf("wheel took %.0f s\n", waited);

  const engine::PlaytestTarget* back = p.FindTarget("Back");
  auto left = p.Tap(back->x, back->y);
  EXPECT_TRUE(Logged(left.events, "wheel_scene_exited"));
  EXPECT_EQ(p.Wait(1.0).scene, "TownScene");
  // Leaving the game writes the record: one spin paid, and the prize counted.
  auto last = p.Quit();
  EXPECT_TRUE(last.errors.empty()) << last.errors.front();
  json user = Saved(p);
  int spins = user["freeSpinData"]["spinCount"];
  int coins = user["coins"];
  EXPECT_TRUE((spins == 1 && coins > 400) || (spins > 1 && coins == 400)) << "spins " << spins << " coins " << coins;
}

TEST(FortuneWheelRoute, WithNoSpinLeftTheAdvertFaceAddsSpins) {
  auto dir = Fresh("wheel-advert");
  PrepareRecord(dir, 0);
  engine::Playtest p(StartIn(dir, "WheelOfFourtune"), app::Game());
  ASSERT_TRUE(p.ok()) << p.error();
  p.Wait(1.0);
  p.Targets();
  const engine::PlaytestTarget* button = p.FindTarget("Spin Button");
  ASSERT_NE(button, nullptr);
  auto tapped = p.Tap(button->x, button->y);
  EXPECT_FALSE(Logged(tapped.events, "wheel_spinned")) << "no spin to pay with";
  // The advert card rewards after a few seconds and closes.
  auto card = p.Wait(5.0);
  EXPECT_TRUE(Logged(card.events, "ad_button_clicked"));
  p.Targets();
  button = p.FindTarget("Spin Button");
  ASSERT_NE(button, nullptr);
  auto spun = p.Tap(button->x, button->y);
  EXPECT_TRUE(Logged(spun.events, "wheel_spinned")) << "the spins from the advert turn the wheel";
  auto last = p.Quit();
  EXPECT_TRUE(last.errors.empty()) << last.errors.front();
  EXPECT_EQ(Saved(p)["freeSpinData"]["spinCount"], 2) << "three from the advert, one paid";
}

}  // namespace
