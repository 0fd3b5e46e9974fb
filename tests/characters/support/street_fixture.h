#pragma once
// A small world for the friends' tests: an engine on a manual clock with physics, tweens, pointer
// input through the real collider hits, the outside services' stand-ins and the shared save and
// skins services, an orthographic camera at z = -10 that shows 100 logical pixels to the world
// unit, and helpers that press, move and release the finger at world points.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../../engine/core/services_world.h"
#include "characters/views/skins_manager.h"
#include "engine/animation/animation_system.h"
#include "engine/core/engine.h"
#include "engine/core/tween.h"
#include "engine/input/input_system.h"
#include "engine/physics/physics_system.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/services/analytics.h"
#include "engine/services/services_system.h"
#include "engine/storage/prefs.h"
#include "characters/needs/characters_needs_controller.h"
#include "foundation/catalogues/prizes_info.h"
#include "foundation/save/save_system.h"
#include "foundation/services/ads_service.h"

namespace characters::testing {

class StreetTest : public engine::testing::ServicesWorldTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Screen::SetOutputSize({1920, 1080});
    MakeEngine({.physics = true, .input = true, .rigs = std::string(PUDDLEWICK_SOURCE_DIR) + "/assets/rigs",
                .window = {1920, 1080}});
    engine->SetApplicationInstaller([this](engine::Container& c, engine::Scene& persistent) {
      auto& save = persistent.Create("Save").Add<foundation::SaveSystem>();
      c.BindInstance(save);
      c.BindInstance(persistent.Create("Skins").Add<SkinsManager>(SkinsManager::Settings{}));
      c.BindInstance(prizes);
      c.BindInstance(foundation::MakeAdsService(persistent));
      c.BindInstance(persistent.Create("Needs").Add<CharactersNeedsController>(CharactersNeedsController::Settings{}));
    });
  }
  void TearDown() override {
    engine.reset();
    EngineTest::TearDown();
  }

  /// Builds a scene with the camera and starts it.
  void Build(std::function<void(engine::Scene&)> build) {
    engine->RegisterScene("Test", [build = std::move(build)](engine::Scene& s) {
      engine::Object& cam = s.Create("Main Camera");
      cam.SetTag("MainCamera");
      cam.transform().SetPosition({0, 0, -10});
      cam.Add<engine::Camera>();
      build(s);
    });
    engine->appContext();  // the shared services, as a scene with an installer would bring them
    engine->Start("Test");
    engine->Tick();
  }

  /// Ticks with the clock moving as the game's does.
  void Run(double seconds) {
    int ticks = static_cast<int>(seconds / engine::kTickSeconds + 0.5);
    for (int i = 0; i < ticks; ++i) Step();
  }
  void Step() {
    clock->Advance(engine::kTickSeconds);
    engine->Tick();
  }

  // The finger at world points (x, y) of the plane the camera looks at.
  glm::vec2 Window(glm::vec2 world) { return {960.0f + 100.0f * world.x, 540.0f - 100.0f * world.y}; }
  void Down(glm::vec2 world) { input->Feed(0, engine::PointerPhase::Down, Window(world)); }
  void Move(glm::vec2 world) { input->Feed(0, engine::PointerPhase::Move, Window(world)); }
  void Up(glm::vec2 world) { input->Feed(0, engine::PointerPhase::Up, Window(world)); }
  /// Presses at `from`, holds the finger still for `hold` seconds, then slides it to `to` over
  /// `slide` seconds and lets go there.
  void Drag(glm::vec2 from, glm::vec2 to, double hold = 0.3, double slide = 0.3) {
    Down(from);
    Run(hold);
    int steps = std::max(1, static_cast<int>(slide / engine::kTickSeconds + 0.5));
    for (int i = 1; i <= steps; ++i) {
      Move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
      Step();
    }
    Up(to);
    Step();
  }

  /// The analytics events logged so far, by name.
  std::vector<std::string> EventNames() const {
    std::vector<std::string> out;
    for (auto& e : services->analytics().events()) out.push_back(e.name);
    return out;
  }

  foundation::PrizesInfo prizes;
};

}  // namespace characters::testing
