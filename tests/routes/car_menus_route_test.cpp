// The little car's older screens played by pointer alone: from the start screen into the garage,
// a speed level bought, a car too dear until a video brings coins, the car bought and chosen,
// then a map and a level that start the run; and the water map, whose river splashes and whose
// settings keep their switches and lead back to the start screen.
#include <gtest/gtest.h>

#include "car_race_route_fixture.h"
#include "engine/audio/audio_source.h"
#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"
#include "minigames/car_race/menus/old_settings.h"

namespace {

constexpr int kLunabel = 9;

class CarMenusRoute : public routes::CarRaceRouteBase {
 protected:
  const engine::PlaytestTarget& Press(const std::string& name, double most = 3.0) {
    const auto* t = AwaitTarget(name, most);
    if (!t) {
      ADD_FAILURE() << name << " cannot be pressed";
      static engine::PlaytestTarget none{};
      return none;
    }
    pressed = *t;
    Tap(pressed);
    return pressed;
  }
  void AwaitScene(const std::string& name) {
    for (int i = 0; i < 12 && scene != name; ++i) Wait(0.5);
  }
  engine::PlaytestTarget pressed;
};

TEST_F(CarMenusRoute, ACarIsUpgradedBoughtWithAVideosCoinsAndAMapAndLevelStartTheRun) {
  Prepare("menus", kLunabel, 40, {{"total_coins", 2000}});
  Open("intro");
  Press("Main Menu/Play");
  AwaitScene("car_garage");
  ASSERT_EQ(scene, "car_garage") << "play leads to the garage";
  Wait(0.6);

  // The first car, at speed 5 of 8: the next level costs 600.
  Press("Capabilities/speed/Buy");
  Wait(0.3);
  EXPECT_TRUE(Logged(R"("name":"speed_upgrade","parameter":"level","value":6)")) << events.size();
  EXPECT_EQ(Pref("coral_racer_speed"), 6);
  EXPECT_EQ(Pref("total_coins"), 1400);

  // The second car costs 1500: too dear, so the get-coins popup comes, and a video pays 200.
  Press("Cars/Next");
  Wait(0.8);
  Press("Content/lilac_racer");
  Wait(1.5);
  EXPECT_TRUE(Logged(R"("name":"locked_car","parameter":"click","value":"lilac_racer")"));
  EXPECT_EQ(Pref("lilac_racer_locked"), 1) << "nothing is bought without the coins";
  Press("Get Coins/Window/Watch");
  Wait(4.0);
  EXPECT_TRUE(Logged(R"("name":"rewarded_videos","parameter":"get_coins","value":"completion")"));
  EXPECT_EQ(Pref("total_coins"), 1600);
  Press("Get Coins/Window/Close");
  Wait(0.8);

  Press("Content/lilac_racer");
  Wait(0.6);
  EXPECT_TRUE(Logged(R"("name":"car_unlock","parameter":"id","value":"lilac_racer")"));
  EXPECT_EQ(Pref("lilac_racer_locked"), 0);
  EXPECT_EQ(Pref("total_coins"), 100);
  Press("Content/lilac_racer");
  AwaitScene("car_maps");
  ASSERT_EQ(scene, "car_maps") << "an open car is chosen and the maps follow";
  EXPECT_EQ(engine::PreferenceStore(dir).GetString("selected_car", ""), "lilac_racer");
  Wait(0.6);

  Press("Content/city");
  Wait(0.5);
  EXPECT_EQ(Pref("selected_level"), 1);
  Press("Level Panel/1");
  AwaitScene("PlayScene");
  EXPECT_EQ(scene, "PlayScene") << "a level starts the run";
}

TEST_F(CarMenusRoute, TheStartScreensBackButtonLeadsToTheRoom) {
  Prepare("menus-back", kLunabel, 40);
  Open("intro");
  Press("Intro/Back");
  AwaitScene("ApartmentScene");
  EXPECT_EQ(scene, "ApartmentScene");
}

TEST_F(CarMenusRoute, TheRiverSplashesAndTheSettingsKeepTheirSwitchesAndLeadToTheStartScreen) {
  Prepare("splash", kLunabel, 40);
  Open("car_map_splash");
  auto* map = Scene().FindObjectOfType<car_race::MapController>(true);
  ASSERT_NE(map, nullptr);
  // Where the river runs across the middle of the picture, and where the grass is, on the window.
  auto* rect = map->object().Get<engine::RectTransform>();
  auto corners = rect->WorldCorners();
  auto onWindow = [&](float u, float v) {
    glm::vec2 logical = glm::vec2(corners[0]) + glm::vec2(u, v) * (glm::vec2(corners[2]) - glm::vec2(corners[0]));
    return engine::Screen::ScreenToWindow(logical);
  };
  // A spot of water and a spot of grass along the picture's middle row, as its pixels show them.
  const engine::PixelImage& pixels = map->pixels();
  ASSERT_FALSE(pixels.empty()) << "the map's pixels are kept";
  int water = -1, land = -1;
  const int row = pixels.height() / 2;
  for (int x = 20; x < pixels.width() - 20 && (water < 0 || land < 0); x += 10) {
    bool wet = car_race::MapController::IsWater(pixels.Get(x, row)) && car_race::MapController::IsWater(pixels.Get(x + 4, row + 4)) &&
               car_race::MapController::IsWater(pixels.Get(x - 4, row - 4));
    bool dry = !car_race::MapController::IsWater(pixels.Get(x, row)) && !car_race::MapController::IsWater(pixels.Get(x + 4, row + 4)) &&
               !car_race::MapController::IsWater(pixels.Get(x - 4, row - 4));
    if (wet && water < 0) water = x;
    if (dry && land < 0) land = x;
  }
  ASSERT_GE(water, 0) << "a river crosses the middle";
  ASSERT_GE(land, 0);
  const float v = (static_cast<float>(row) + 0.5f) / static_cast<float>(pixels.height());
  glm::vec2 grass = onWindow((static_cast<float>(land) + 0.5f) / static_cast<float>(pixels.width()), v);
  Keep(p->Tap(grass.x, grass.y));
  Wait(0.3);
  EXPECT_EQ(map->splashes(), 0) << "the grass does not splash";
  glm::vec2 river = onWindow((static_cast<float>(water) + 0.5f) / static_cast<float>(pixels.width()), v);
  Keep(p->Tap(river.x, river.y));
  Wait(0.2);
  EXPECT_EQ(map->splashes(), 1) << "the river splashes";
  EXPECT_TRUE(Sounded("water_splash"));

  // The panel opens and shuts again by its cross, and opens once more.
  Press("Map/Settings");
  Wait(0.6);
  Press("Settings Panel/Plate/Close");
  Wait(0.3);
  EXPECT_EQ(Target("Settings Panel/Plate/Sound"), nullptr) << "the cross shuts the panel";
  Press("Map/Settings");
  Wait(0.6);
  Press("Settings Panel/Plate/Sound");
  Wait(0.2);
  EXPECT_EQ(Pref("soundOff"), 1);
  EXPECT_FLOAT_EQ(Scene().FindByName(car_race::kOtherAudioSourceObject)->Get<engine::AudioSource>()->volume(), 0.0f) << "the sounds are silenced";
  auto music = [this] { return Scene().FindByName(car_race::kBackgroundMusicObject)->Get<engine::AudioSource>()->volume(); };
  EXPECT_FLOAT_EQ(music(), car_race::Settings::kMusicOnVolume) << "with nothing stored the music plays";
  Press("Settings Panel/Plate/Music");
  Wait(0.2);
  EXPECT_EQ(Pref("musicOff"), 1);
  EXPECT_FLOAT_EQ(music(), 0.0f);
  Press("Settings Panel/Plate/Music");
  Wait(0.2);
  EXPECT_EQ(Pref("musicOff"), 0) << "the music is back on";
  Press("Settings Panel/Plate/Exit");
  AwaitScene("intro");
  EXPECT_EQ(scene, "intro");
}

}  // namespace
