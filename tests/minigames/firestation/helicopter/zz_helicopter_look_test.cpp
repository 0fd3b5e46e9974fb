// Dunmo's helicopter rescue as the child sees it, at a small 16:9 and a wide 21:9 window: the
// island calling for help, the ladder down, the friends set down on the shore and the water drop
// over a fire, drawn to helicopter_look_*.png in the build folder.
#include "../../../look_shots.h"
#include "minigames/firestation/helicopter/helicopter.h"
#include "minigames/firestation/helicopter/helicopter_builder.h"
#include "minigames/firestation/helicopter/helicopter_gameplay.h"
#include "minigames/firestation/helicopter/not_saving_character_helicopter.h"
#include "minigames/firestation/helicopter/pressed_fire.h"
#include "minigames/firestation/helicopter/sky_object.h"
#include "rescue_fixture.h"

namespace firestation::testing {
namespace {

class HelicopterLookTest : public RescueTest {
 protected:
  void Shoot(const std::string& what) {
    looks::Shoot(*render, *input, [this] { Run(engine::kTickSeconds); }, "helicopter_look_", what, nullptr, {kWindowWidth, kWindowHeight}, 0.0f, true);
  }
};

TEST_F(HelicopterLookTest, EachMomentOfTheRescue) {
  auto& game = AddHelicopterRescue(*station, {.pointerHelper = *helper, .positioner = *station});
  game.object().SetActive(true);
  game.StartAction(foundation::CharactersName::Dunmo);
  game.helicopter()->SetRunnerCamera(*runnerCamera);
  Run(1.0);
  Shoot("island");
  auto& sky = *game.skyObject();
  auto* first = sky.characters[0].get();
  auto* second = sky.characters[1].get();
  TapWorld(first->transform().position() + glm::vec3(0.0f, 0.8f, 0.0f));
  Run(Helicopter::kFlySeconds + Helicopter::kLadderSeconds);
  Shoot("ladder_down");
  Run(Helicopter::kLadderSeconds + 0.1);
  TapWorld(second->transform().position() + glm::vec3(0.0f, 0.8f, 0.0f));
  Run(3.1 + Helicopter::kToShoreSeconds + Helicopter::kLandSeconds + 2.2);
  Shoot("shore");
  Run(1.0 + Helicopter::kToWaterSeconds + Helicopter::kScoopSeconds * 0.5);
  Shoot("scoop");
  Run(Helicopter::kScoopSeconds * 2.5 + Helicopter::kToFiresSeconds + 0.2);
  TapWorld(sky.fires[0]->transform().position());
  Run(Helicopter::kFlySeconds + 0.2);
  Shoot("tap_me");
  TapWorld(game.helicopter()->transform().position() + glm::vec3(0.0f, 0.5f, 0.0f));
  Run(0.4);
  Shoot("water_drop");
}

}  // namespace
}  // namespace firestation::testing
