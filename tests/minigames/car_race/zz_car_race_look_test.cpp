// The car game as the child sees it, at a small 16:9, a 4:3 and a wide 21:9 window: the city and
// the countryside on the road, a lift and a ferry, the trap's popup, the empty tank's popup and
// the coins at the flag, drawn to car_race_look_*.png in the build folder to be held against the
// art standard.
#include <filesystem>

#include "../../look_shots.h"

#include "car_race_fixture.h"
#include "minigames/car_race/level/level_objects.h"

namespace car_race::testing {
namespace {

class CarRaceLookTest : public CarRaceTest, public ::testing::WithParamInterface<looks::Window> {
 protected:
  void Look(const std::string& character, const std::vector<std::pair<std::string, int>>& ints = {}) {
    Start(character, ints, {}, {GetParam().width, GetParam().height});
  }
  void Shoot(const std::string& what) {
    auto path = std::filesystem::path(PUDDLEWICK_BUILD_DIR) / ("car_race_look_" + what + "_" + GetParam().name + ".png");
    looks::Shot(*play, path, [this](const engine::PlaytestAnswer& a) { Note(a); });
  }
  /// Holds forward for a while by the controller's own button handlers.
  void Drive(double seconds) {
    for (double t = 0.0; t < seconds; t += 1.0) {
      Controller().ForwardButtonClick();
      Wait(1.0);
    }
    Controller().ReleaseGasButton();
  }
};

TEST_P(CarRaceLookTest, TheCityRunItsTrapAndItsFlag) {
  Look("Lunabel", {{"city_level", 5}});
  Wait(1.0);
  Shoot("city_start");
  Drive(4.0);
  Shoot("city_ferry");
  Controller().GameOver(static_cast<int>(GameOverTrigger::GameOverReason::FIRE), nullptr);
  Wait(2.6);
  Shoot("game_over");
  Controller().ResumeGame();
  Wait(0.5);
  Controller().LevelDone();
  Wait(1.8);
  Shoot("result");
}

TEST_P(CarRaceLookTest, TheCountrysideItsLiftAndTheEmptyTank) {
  Look("Torvik", {{"nature_level", 4}});
  Wait(1.0);
  Shoot("nature_start");
  Drive(5.0);
  Shoot("nature_lift");
  Controller().PauseGame(GameController::PauseReason::OUT_OF_FUEL);
  Controller().ShowOutOfFuelMenu();
  Wait(0.6);
  Shoot("out_of_fuel");
}

INSTANTIATE_TEST_SUITE_P(Windows, CarRaceLookTest, ::testing::ValuesIn(looks::kWindows),
                         [](const ::testing::TestParamInfo<looks::Window>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace car_race::testing
