// Jelvy's pump: the valve turns one step a tap, three steps in all, and ignores taps mid-turn.
#include "../../framework/interaction_fixture.h"
#include "engine/physics/collider.h"
#include "minigames/firestation/fires/fire_pump.h"

namespace firestation::testing {
namespace {

class PumpTest : public minigames::testing::InteractionTest {};

TEST_F(PumpTest, TheValveTurnsThreeStepsAndTapsDuringATurnAreIgnored) {
  engine::Object& o = scene().Create("Valve");
  o.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {1.0f, 1.0f}, .isTrigger = true}).SetEnabled(false);
  auto& valve = o.Add<Valve>(Valve::Settings{.angle = -90});
  int completes = 0, presses = 0;
  valve.Complete.Add([&] { ++completes; });
  valve.OnPressed.Add([&] { ++presses; });
  glm::vec2 at = OnScreen(o.transform().position());
  auto tap = [&] {
    Press(at);
    Release();
  };
  tap();
  EXPECT_EQ(presses, 0) << "shut until the pipe is in";
  valve.SetActive(true);
  for (int i = 0; i < 6; ++i) {
    tap();  // the second tap of each pair comes during the turn
    if (i % 2 == 1) Run(1.1);
  }
  Run(1.1);
  EXPECT_EQ(presses, 3);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(valve.step(), Valve::kDone);
  tap();
  Run(1.1);
  EXPECT_EQ(presses, 3);
}

}  // namespace
}  // namespace firestation::testing
