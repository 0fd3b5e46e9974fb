// The little car's bonus screen and level map played by pointer alone: a day card paid once each
// on two days, the wheel spun for its prize until the spins run out, a video for one more, and the
// level map gliding to the child's page, a level's popup, a touch that stops the glide; each left
// by its back button for the room.
#include <gtest/gtest.h>

#include <algorithm>

#include "car_race_route_fixture.h"
#include "engine/storage/prefs.h"
#include "minigames/car_race/bonus/spinner_manager.h"
#include "minigames/car_race/map/world_map_manager.h"

namespace {

constexpr int kLunabel = 9;

class CarBonusRoute : public routes::CarRaceRouteBase {
 protected:
  void OpenOn(const std::string& sceneName, const std::string& now) {
    engine::RunOptions o = routes::Options(dir, width, height);
    o.now = engine::DateTime::Parse(now);
    o.scene = sceneName;
    p = std::make_unique<engine::Playtest>(o, app::Game());
    ASSERT_TRUE(p->ok()) << p->error();
    Wait(1.0);
  }
  int Purse() { return engine::Prefs::GetInt("total_coins", -1); }
  void TapAndWait(const std::string& name, double seconds) {
    const engine::PlaytestTarget* t = Target(name);
    ASSERT_NE(t, nullptr) << name << " can be pressed";
    Tap(*t);
    Wait(seconds);
  }
};

TEST_F(CarBonusRoute, EachDaysCardPaysOnceAndTheNextDayOffersTheNext) {
  Prepare("bonus", kLunabel, 40);
  OpenOn("car_bonus", "2027-01-31T09:00:00+01:00");
  ASSERT_NE(AwaitTarget("Daily Bonus/Window/Days/Day 0", 2.0), nullptr) << "the week's cards open by themselves";
  EXPECT_EQ(Target("Days/Day 1"), nullptr) << "only today's card can be taken";
  TapAndWait("Days/Day 0", 2.5);
  EXPECT_EQ(Purse(), 10);
  if (const auto* again = Target("Days/Day 0")) Tap(*again);
  Wait(2.0);
  EXPECT_EQ(Purse(), 10) << "a second tap pays nothing";
  TapAndWait("Daily Bonus/Window/Close", 1.0);
  EXPECT_EQ(Target("Days/Day 0"), nullptr);
  Close();

  OpenOn("car_bonus", "2027-02-01T08:30:00+01:00");
  ASSERT_NE(AwaitTarget("Days/Day 1", 2.0), nullptr) << "the second day offers the second card";
  const engine::PlaytestTarget second = *Target("Days/Day 1");
  Tap(second);
  Wait(2.5);
  EXPECT_EQ(Purse(), 30);
  // A streak carried on from yesterday is stored as today's at once: a second tap pays nothing.
  Tap(second);
  Wait(2.5);
  EXPECT_EQ(Purse(), 30);
  TapAndWait("Daily Bonus/Window/Close", 1.0);
  Close();

  OpenOn("car_bonus", "2027-02-01T18:00:00+01:00");
  Wait(1.0);
  EXPECT_EQ(Target("Days/Day 1"), nullptr) << "taken today, the cards stay shut";
  TapAndWait("Bonus/Back", 2.0);
  EXPECT_EQ(scene, "ApartmentScene");
}

TEST_F(CarBonusRoute, TheWheelPaysItsPrizeTheLastSpinStartsTheWaitAndAVideoGivesOneMore) {
  Prepare("wheel", kLunabel, 40, {{"available_spin_count", 2}, {"bonus_period_start_day", 31}, {"bonus_period_end_day", 31}});
  OpenOn("car_bonus", "2027-01-31T09:00:00+01:00");
  EXPECT_EQ(Target("Days/Day 0"), nullptr) << "today's card was taken before";
  int purse = 0;
  for (int spin = 0; spin < 2; ++spin) {
    TapAndWait("Controls/Spin", 4.6);
    const int now = Purse();
    EXPECT_GT(now, purse) << "spin " << spin << " pays a prize";
    purse = now;
  }
  EXPECT_EQ(Target("Controls/Spin"), nullptr) << "no spins left";
  EXPECT_TRUE(Sounded("wheel_tick")) << "the wheel ticks past its sectors";
  EXPECT_NE(engine::Prefs::GetString("last_spin_consume_time", ""), "") << "the last spin starts the wait";
  const engine::PlaytestTarget* video = Target("Controls/Video");
  ASSERT_NE(video, nullptr) << "a video is offered for a spin";
  Tap(*video);
  Wait(4.0);
  EXPECT_EQ(Values("rewarded_videos", "spinner"), (std::vector<std::string>{"start", "completion"}));
  EXPECT_EQ(engine::Prefs::GetInt("available_spin_count", -1), 1);
  TapAndWait("Controls/Spin", 4.6);
  EXPECT_GT(Purse(), purse) << "the video's spin pays too";
  purse = Purse();
  Close();
  EXPECT_EQ(Pref("total_coins"), purse) << "the purse is kept";
}

TEST_F(CarBonusRoute, TheMapGlidesToTheChildsLevelAndATouchStopsTheGlide) {
  Prepare("map", kLunabel, 40, {{"levelIndex", 30}});
  OpenOn("car_level_map", "2027-01-31T09:00:00+01:00");
  Wait(3.0);
  auto* map = Scene().FindObjectOfType<car_race::WorldMapManager>(true);
  ASSERT_NE(map, nullptr);
  ASSERT_TRUE(map->mapBuildingFinished());
  const engine::PlaytestTarget* level = Target("/Level 30");
  ASSERT_NE(level, nullptr) << "the child's level is on the screen";
  EXPECT_GT(level->y, 100.0f);
  EXPECT_LT(level->y, 620.0f);
  EXPECT_NEAR(map->VerticalPosition(), 4.0f / 29.0f, 0.05f) << "on its page, the fifth";
  EXPECT_EQ(Target("/Level 32"), nullptr) << "past the child's level the map is shut";

  Tap(*level);
  Wait(0.6);
  ASSERT_NE(Target("NextLevelPanel/Window/Play"), nullptr) << "the level's popup";
  EXPECT_EQ(Target("/Level 29"), nullptr) << "the popup holds the map back";
  TapAndWait("NextLevelPanel/Window/Play", 0.5);
  EXPECT_EQ(Target("NextLevelPanel/Window/Play"), nullptr);

  // Away and back: the find-me button jumps to the level and glides it in; a drag stops that.
  Keep(p->Drag(640, 200, 640, 600, 0.3));
  Wait(1.0);
  sounds.clear();
  TapAndWait("Level Map/Find Me", 0.76);
  EXPECT_EQ(std::count_if(sounds.begin(), sounds.end(), [](const std::string& s) { return s.find("click") != std::string::npos; }), 1) << "one click";
  ASSERT_TRUE(map->gliding()) << "the glide is under way";
  Keep(p->Down(300, 400));
  Keep(p->Move(300, 430));
  Keep(p->Move(300, 470));
  Wait(0.1);
  EXPECT_FALSE(map->gliding()) << "a touch stops the glide";
  EXPECT_TRUE(map->userScrolling());
  Keep(p->Up());
  Wait(0.5);
  TapAndWait("Level Map/Back", 2.0);
  EXPECT_EQ(scene, "ApartmentScene");
}

}  // namespace
