// Dabbit's boat rescue as the child sees it, at a small 16:9 and a wide 21:9 window: the boat at a
// rescue spot with a friend sinking, the ring in flight, the friends aboard and the bridge, drawn
// to boat_look_*.png in the build folder.
#include "../../../look_shots.h"
#include "../helicopter/rescue_fixture.h"
#include "minigames/firestation/boat/boat_builder.h"
#include "minigames/firestation/boat/boat_saver.h"
#include "minigames/firestation/boat/not_save_character_in_water.h"
#include "minigames/firestation/boat/water_gameplay.h"
#include "minigames/firestation/boat/water_trigger.h"
#include "minigames/firestation/runner/car_controller.h"

namespace firestation::testing {
namespace {

class BoatLookTest : public RescueTest {
 protected:
  void Shoot(const std::string& what) {
    looks::Shoot(*render, *input, [this] { Run(engine::kTickSeconds); }, "boat_look_", what, nullptr, {kWindowWidth, kWindowHeight}, 0.0f, true);
  }
  void SailToNextStop(BoatSaver& boat) {
    RunUntil([&] { return boat.carController()->moving(); }, 5.0);
    RunUntil([&] { return !boat.carController()->moving(); }, 20.0);
  }
  void Throw(NotSaveCharacterInWater& c) { TapWorld(c.transform().position() + glm::vec3(0.0f, 1.4f, 0.0f)); }
};

TEST_F(BoatLookTest, EachMomentOfTheRescue) {
  auto& game = AddBoatRescue(
      *station,
      {.runnerCamera = *runnerCamera, .heartsSystem = *hearts, .resultView = *result, .pointerHelper = *helper, .positioner = *station});
  game.object().SetActive(true);
  game.StartAction(foundation::CharactersName::Dabbit);
  auto& course = game.waterObjects()->settings;
  BoatSaver& boat = *course.carController;
  Run(1.0);
  Shoot("sailing");
  SailToNextStop(boat);
  Run(1.0);
  Shoot("sinking");
  auto& swimmer = *course.waterTriggers[0]->characters()[0];
  Throw(swimmer);
  Run(0.4);
  Shoot("ring_flying");
  Run(0.4 + 0.3 + 1.1);
  Shoot("aboard");
  SailToNextStop(boat);
  Shoot("two_waiting");
  for (auto& c : course.waterTriggers[1]->characters()) {
    Throw(*c);
    Run(2.3);
  }
  SailToNextStop(boat);
  Run(4.6);
  Shoot("bridge");
}

}  // namespace
}  // namespace firestation::testing
