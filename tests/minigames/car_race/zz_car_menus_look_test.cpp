// The little car's older screens as the child sees them at a small 16:9, a 4:3 and a wide 21:9
// window: the start screen, the garage with a locked car and the get-coins popup, the maps and a
// level grid, and the water map with its settings open, drawn to car_menus_look_*.png in the build
// folder to be held against the art standard.
#include <filesystem>

#include "../../look_shots.h"

#include "car_race_fixture.h"
#include "engine/ui/popup.h"
#include "engine/ui/scroll_view.h"
#include "minigames/car_race/menus/car_menus.h"
#include "minigames/car_race/menus/old_settings.h"

namespace car_race::testing {
namespace {

class CarMenusLookTest : public CarRaceTest, public ::testing::WithParamInterface<looks::Window> {
 protected:
  void Look(const std::string& scene, const std::vector<std::pair<std::string, int>>& ints = {}) {
    startScene = scene;
    Start("Lunabel", ints, {}, {GetParam().width, GetParam().height});
    Wait(0.8);
  }
  void Shoot(const std::string& what) {
    auto path = std::filesystem::path(PUDDLEWICK_BUILD_DIR) / ("car_menus_look_" + what + "_" + GetParam().name + ".png");
    looks::Shot(*play, path, [this](const engine::PlaytestAnswer& a) { Note(a); });
  }
};

TEST_P(CarMenusLookTest, TheStartScreenAndTheGarage) {
  Look("intro");
  Shoot("intro");
  Scene().FindObjectOfType<foundation::SceneController>(true)->LoadNextScene();
  Wait(1.0);
  Shoot("garage");
  Scene().FindObjectOfType<engine::ScrollView>(true)->GoToPage(1);
  Wait(0.8);
  Shoot("garage_locked");
  Scene().FindObjectOfType<GetCoinsPopup>(true)->Get<engine::Popup>()->Open();
  Wait(0.8);
  Shoot("get_coins");
}

TEST_P(CarMenusLookTest, TheMapsAndALevelGrid) {
  Look("car_maps", {{"city_level", 4}});
  Shoot("maps");
  Scene().FindObjectOfType<foundation::SceneController>(true)->LoadNextScene();
  Wait(0.6);
  Shoot("levels");
}

TEST_P(CarMenusLookTest, TheWaterMapAndItsSettings) {
  Look("car_map_splash");
  Shoot("water_map");
  Scene().FindObjectOfType<Settings>(true)->SettingsButtonOnClick();
  Wait(0.6);
  Shoot("settings");
}

INSTANTIATE_TEST_SUITE_P(Windows, CarMenusLookTest, ::testing::ValuesIn(looks::kWindows),
                         [](const ::testing::TestParamInfo<looks::Window>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace car_race::testing
