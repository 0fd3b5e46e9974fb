// The garage as the child sees it, at a small 16:9 and a wide 21:9 window: the workshop with the
// car driven in, the jack under it, the tyre close-up and the pay-day, drawn to garage_look_*.png
// in the build folder to be held against the art standard.
#include <filesystem>

#include "../../look_shots.h"

#include "garage_fixture.h"
#include "minigames/framework/button_2d.h"
#include "minigames/garage/character_garage.h"
#include "minigames/garage/collect_coins.h"
#include "minigames/garage/garage_car.h"
#include "minigames/garage/wheel/wheel_changer.h"

namespace garage {
namespace {

class GarageLookTest : public testing::GarageTest, public ::testing::WithParamInterface<glm::ivec2> {
 protected:
  void Shoot(const std::string& what) {
    glm::ivec2 w = GetParam();
    auto path = std::filesystem::path(PUDDLEWICK_BUILD_DIR) /
                ("garage_look_" + what + "_" + std::to_string(w.x) + "x" + std::to_string(w.y) + ".png");
    looks::Shot(*p, path, [this](const engine::PlaytestAnswer& a) { Keep(a); });
  }
};

TEST_P(GarageLookTest, EachViewOfTheWheelStation) {
  Open("Torvik", R"({"characters":[{"name":0,"clothers":[],"carriedPrizes":[]}],"gameData":{"gameBuilding":11,"gameCharacter":0}})",
       GetParam());
  Wait(5.0);
  Shoot("workshop");
  auto& car = Find<GarageCar>();
  TapWorld(car.FixWheels()->transform().position());
  Wait(3.0);
  Shoot("jack");
  // The flat tyre has gone: the door comes down on the close-up.
  Find<WheelChanger>().MoveToNextScene();
  Wait(4.0);
  Shoot("tyre_close_up");
  car.Show();
  Find<CollectCoins>().StartScene(car, Find<CharacterGarage>());
  Wait(4.6);
  Shoot("coins");
}

INSTANTIATE_TEST_SUITE_P(Windows, GarageLookTest, ::testing::Values(glm::ivec2{1280, 720}, glm::ivec2{2520, 1080}));

}  // namespace
}  // namespace garage
