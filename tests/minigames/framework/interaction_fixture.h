#pragma once
// The kit's game scene with 2D contacts switched on, and a finger to drag things about with: the
// main camera shows 100 logical pixels to the world unit, centred on the screen's middle.
#include <glm/glm.hpp>

#include "engine/physics/physics_system.h"
#include "mini_game_fixture.h"

namespace minigames::testing {

class InteractionTest : public MiniGameTest {
 protected:
  void SetUp() override {
    MiniGameTest::SetUp();
    engine->AddSystem<engine::PhysicsSystem>();
    Start();
  }

  engine::Scene& scene() { return engine->activeScene(); }

  /// The world point at z 0 under a logical screen point.
  glm::vec3 WorldAt(glm::vec2 screen) {
    return engine::Camera::main()->ScreenToWorldPoint({screen, -engine::Camera::main()->transform().position().z});
  }
  /// Where a world point is on the logical screen.
  glm::vec2 OnScreen(glm::vec3 world) { return glm::vec2(engine::Camera::main()->WorldToScreenPoint(world)); }

  void Press(glm::vec2 at) {
    input->Feed(0, engine::PointerPhase::Down, input->screen().ScreenToWindow(at));
    Run(engine::kTickSeconds);
  }
  void FeedMove(glm::vec2 to) { input->Feed(0, engine::PointerPhase::Move, input->screen().ScreenToWindow(to)); }
  void MoveTo(glm::vec2 to) {
    FeedMove(to);
    Run(engine::kTickSeconds);
  }
  void Release() {
    input->Feed(0, engine::PointerPhase::Up);
    Run(engine::kTickSeconds);
  }
};

}  // namespace minigames::testing
