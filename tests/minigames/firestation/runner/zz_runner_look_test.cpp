// The road race and the truck street as the child sees them, drawn to firestation_look_*.png in
// the build folder at a small 16:9 and a wide 21:9 window, to be held against the art standard.
#include "../../../look_shots.h"
#include "runner_fixture.h"

namespace firestation::testing {
namespace {

using foundation::CharactersName;

class RunnerLookTest : public RunnerTest {
 protected:
  void Shoot(const std::string& what, const engine::RectTransform* panel = nullptr) {
    looks::Shoot(*render, *input, [this] { Run(engine::kTickSeconds); }, "firestation_look_", what, panel, {kWindowWidth, kWindowHeight}, 0.0f, true);
  }
};

TEST_F(RunnerLookTest, TheRoadForEachFriendAndTheCrashPanel) {
  for (CharactersName who : {CharactersName::Torvik, CharactersName::Jelvy, CharactersName::Dunmo, CharactersName::Dabbit}) {
    Drive(who);
    car().SetShield();
    Run(6.0);
    Shoot("runner_" + std::string(foundation::Name(who)));
  }
  PutAhead(1.0f);
  PutAhead(3.0f);
  Run(1.5);
  Shoot("runner_crash", &panel().object().child(1).Get<engine::RectTransform>()[0]);
}

TEST_F(RunnerLookTest, TheTruckStreetAtTheFirstStop) {
  for (CharactersName who : {CharactersName::Torvik, CharactersName::Jelvy}) {
    Rescue(who);
    RunUntil([&] { return !truck().moving(); }, 10.0);
    Run(3.0);
    Shoot("truck_" + std::string(foundation::Name(who)));
  }
}

}  // namespace
}  // namespace firestation::testing
