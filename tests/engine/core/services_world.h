#pragma once
// The engine most of the game's tests run on: the manual clock, a preference store and the outside
// services' stand-ins on a fresh data folder, and whichever of drawing (off screen, with the built
// assets), sound (no device), input, physics, the interface and skeletal animation a test asks for.
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "../storage/temp_folder.h"
#include "engine/animation/animation_system.h"
#include "engine/audio/audio_system.h"
#include "engine/core/tween.h"
#include "engine/input/input_system.h"
#include "engine/physics/physics_system.h"
#include "engine/render/asset_store.h"
#include "engine/render/render_system.h"
#include "engine/services/services_system.h"
#include "engine/storage/prefs.h"
#include "engine/ui/ui_system.h"
#include "test_support.h"

namespace engine::testing {

class ServicesWorldTest : public EngineTest {
 protected:
  /// The window most tests draw into and press on.
  static constexpr int kWindowWidth = 1280;
  static constexpr int kWindowHeight = 720;

  struct Systems {
    bool physics = false;
    bool render = false;
    bool audio = false;
    bool input = false;
    bool ui = false;
    /// The folder of the skeletal rigs; none, no animation system.
    std::string rigs{};
    /// The window drawn into and pressed on.
    glm::ivec2 window{kWindowWidth, kWindowHeight};
  };

  /// The built assets, as the game reads them.
  static std::string Assets() { return std::string(PUDDLEWICK_BUILD_DIR) + "/assets"; }

  /// Makes the engine, or makes it again on the same data folder (the previous run ends first, as
  /// a closed game does).
  Engine& MakeEngine(const Systems& systems) {
    engine.reset();
    render = nullptr;
    audio = nullptr;
    input = nullptr;
    auto settings = ManualSettings();
    clock = static_cast<ManualClock*>(settings.clock.get());
    engine = std::make_unique<Engine>(std::move(settings));
    engine->AddSystem<PreferenceSystem>(folder.path());
    services = &engine->AddSystem<ServicesSystem>(ServicesSettings{.dataFolder = folder.path()});
    if (systems.physics) engine->AddSystem<PhysicsSystem>();
    if (systems.render) {
      if (!store) store = std::make_shared<AssetStore>(Assets());
      render = &engine->AddSystem<RenderSystem>(
          RenderSettings{.output = RenderSettings::Output::Offscreen, .size = systems.window, .assets = store});
    }
    if (systems.audio) audio = &engine->AddSystem<AudioSystem>(AudioSystem::Settings{.assetsDir = Assets(), .device = false});
    if (systems.input) {
      input = &engine->AddSystem<InputSystem>();
      input->SetWindowSize(systems.window.x, systems.window.y);
    }
    engine->AddSystem<TweenSystem>();
    if (!systems.rigs.empty()) engine->AddSystem<AnimationSystem>(systems.rigs);
    if (systems.ui) engine->AddSystem<UiSystem>();
    return *engine;
  }

  /// The engine ends before the error check, so what its scenes log as they go is checked too.
  void TearDown() override {
    engine.reset();
    AssetStore::SetDefault(nullptr);
    EngineTest::TearDown();
  }

  /// Ticks with the clock moving as the game's does.
  void Run(double seconds) {
    int ticks = static_cast<int>(seconds / kTickSeconds + 0.5);
    for (int i = 0; i < ticks; ++i) {
      clock->Advance(kTickSeconds);
      engine->Tick();
    }
  }

  PreferenceStore& prefs() { return engine->system<PreferenceSystem>()->store(); }

  TempFolder folder;
  std::shared_ptr<AssetStore> store;
  std::unique_ptr<Engine> engine;
  ManualClock* clock = nullptr;
  ServicesSystem* services = nullptr;
  RenderSystem* render = nullptr;
  AudioSystem* audio = nullptr;
  InputSystem* input = nullptr;
};

}  // namespace engine::testing
