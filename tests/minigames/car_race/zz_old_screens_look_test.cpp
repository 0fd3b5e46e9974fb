// The little car's bonus screen and level map as the child sees them, at a small 16:9, a 4:3 and a
// wide 21:9 window: the day cards, the wheel before and after its spins, the map on its page with
// the balloon, a level's popup and the clouds while the map is laid out, drawn to
// car_old_screens_*.png in the build folder to be held against the art standard.
#include <filesystem>

#include "../../look_shots.h"

#include "old_screens_fixture.h"
#include "minigames/car_race/bonus/spinner_manager.h"
#include "minigames/car_race/map/world_map_manager.h"

namespace car_race::testing {
namespace {

class OldScreensLook : public OldScreenTest, public ::testing::WithParamInterface<looks::Window> {
 protected:
  void Look(const std::string& scene) { Open(scene, kFirstDay, {GetParam().width, GetParam().height}); }
  void Shoot(const std::string& what) {
    auto path = std::filesystem::path(PUDDLEWICK_BUILD_DIR) / ("car_old_screens_" + what + "_" + GetParam().name + ".png");
    looks::Shot(*play, path, [this](const engine::PlaytestAnswer& a) { Note(a); });
  }
};

TEST_P(OldScreensLook, TheDayCardsAndTheWheel) {
  Prepare({{"total_coins", 120}, {SpinnerManager::kSpinCountKey, 1}, {"bonus_period_start_day", 28}, {"bonus_period_end_day", 30}});
  Look("car_bonus");
  Wait(0.8);
  Shoot("bonus_cards");
  auto* wheel = Scene().FindObjectOfType<SpinnerManager>(true);
  ASSERT_NE(wheel, nullptr);
  Scene().FindByName("Daily Bonus")->SetActive(false);
  Wait(0.2);
  Shoot("wheel");
  wheel->Spin();
  Wait(1.5);
  Shoot("wheel_spinning");
  Wait(3.5);
  Shoot("wheel_waiting");
}

TEST_P(OldScreensLook, TheLevelMapItsBalloonItsPopupAndItsClouds) {
  Prepare({{WorldMapManager::kLevelKey, 12}, {"total_coins", 340}});
  Look("car_level_map");
  Shoot("map_clouds");
  Wait(3.5);
  Shoot("map_page");
  const engine::PlaytestTarget* level = play->FindTarget("/Level 12");
  ASSERT_NE(level, nullptr) << "the child's level is in view";
  Note(play->Tap(level->x, level->y));
  Wait(0.6);
  Shoot("map_popup");
}

INSTANTIATE_TEST_SUITE_P(Windows, OldScreensLook, ::testing::ValuesIn(looks::kWindows),
                         [](const ::testing::TestParamInfo<looks::Window>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace car_race::testing
