#pragma once
// The kit's game scene with contacts and a finger, and a station object for a rescue to be built
// under: the rescues are played by tapping the world as a child would.
#include <functional>
#include <string>

#include "../../framework/interaction_fixture.h"
#include "engine/animation/animation_system.h"
#include "minigames/firestation/runner/runner_camera.h"
#include "minigames/framework/hearts_system.h"

namespace firestation::testing {

class RescueTest : public minigames::testing::InteractionTest {
 protected:
  void SetUp() override {
    InteractionTest::SetUp();
    engine->AddSystem<engine::AnimationSystem>(std::string(PUDDLEWICK_BUILD_DIR) + "/assets/rigs");
    // The kit's own stage button would cover the sea.
    stageButton->object().SetActive(false);
    station = &scene().Create("Station");
    runnerCamera = &engine::Camera::main()->object().Add<RunnerCamera>();
    hearts = &minigames::MakeHeartsSystem(canvas->object(), 3);
  }

  void TapWorld(glm::vec3 world) { TapAt(OnScreen(world)); }
  /// Runs until `done` holds, at most `limit` seconds; the seconds it took.
  double RunUntil(const std::function<bool()>& done, double limit) {
    double t = 0.0;
    while (!done() && t < limit) {
      Run(engine::kTickSeconds);
      t += engine::kTickSeconds;
    }
    return t;
  }
  bool Logged(const std::string& line) {
    for (const auto& l : EventLines()) {
      if (l == line) return true;
    }
    return false;
  }
  bool HintShown() const { return helper->object().activeSelf(); }

  engine::Object* station = nullptr;
  RunnerCamera* runnerCamera = nullptr;
  minigames::HeartsSystem* hearts = nullptr;
};

}  // namespace firestation::testing
