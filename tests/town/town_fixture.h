#pragma once
// A small world for the town's tests: the foundation's test engine with physics and pointer input
// on a 1920x1080 window (logical pixels are window pixels, y flipped), the save system and the
// camera helper bound for the run, and a scene built from a lambda.
#include <gtest/gtest.h>

#include <functional>

#include "../foundation/support/foundation_fixture.h"
#include "engine/audio/audio_system.h"
#include "engine/input/input_system.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "foundation/save/save_system.h"
#include "characters/camera/camera_assistant.h"

namespace town::testing {

class TownTest : public foundation::testing::FoundationTest {
 protected:
  TownTest() {
    engine::Screen::SetOutputSize({1920, 1080});
    engine->AddSystem<engine::PhysicsSystem>();
    sounds = &engine->AddSystem<engine::AudioSystem>(
        engine::AudioSystem::Settings{.assetsDir = PUDDLEWICK_BUILD_DIR "/assets", .device = false});
    input = &engine->AddSystem<engine::InputSystem>();
    input->SetWindowSize(1920, 1080);
    engine->SetApplicationInstaller([this](engine::Container& c, engine::Scene& persistent) {
      save = &persistent.Create("SaveSystem").Add<foundation::SaveSystem>();
      c.BindInstance(*save);
      c.BindSingle<CameraAssistant>();
    });
  }

  /// Builds the scene and runs its first tick, so every scene start has run.
  void Build(engine::SceneBuilder build) {
    engine->appContext();
    Scene("Town", std::move(build));
    Start("Town");
    engine->Tick();
  }

  /// An orthographic main camera at x, 100 logical pixels to the world unit.
  engine::Camera& AddMainCamera(engine::Scene& s, float x = 0.0f) {
    engine::Object& o = s.Create("Main Camera");
    o.SetTag("MainCamera");
    o.transform().SetLocalPosition({x, 0, -10});
    return o.Add<engine::Camera>(engine::Camera::Settings{.orthographicSize = 5.4f});
  }

  // Pointer steps at logical points (y up), each followed by one tick.
  void Down(glm::vec2 at) { Feed(engine::PointerPhase::Down, at); }
  void Move(glm::vec2 at) { Feed(engine::PointerPhase::Move, at); }
  void Up(glm::vec2 at) { Feed(engine::PointerPhase::Up, at); }
  /// A press, a move in `steps` even steps over as many ticks, and a release.
  void Drag(glm::vec2 from, glm::vec2 to, int steps) {
    Down(from);
    for (int i = 1; i <= steps; ++i) Move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    Up(to);
  }

  engine::InputSystem* input = nullptr;
  engine::AudioSystem* sounds = nullptr;
  foundation::SaveSystem* save = nullptr;

 private:
  void Feed(engine::PointerPhase phase, glm::vec2 at) {
    input->Feed(0, phase, input->screen().ScreenToWindow(at));
    clock->Advance(engine::kTickSeconds);
    engine->Tick();
  }
};

}  // namespace town::testing
