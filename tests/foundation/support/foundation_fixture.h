#pragma once
// A small world for the foundation's tests: an engine on a manual clock with the preference store
// and the outside services' stand-ins in a fresh data folder, and scenes built from a lambda.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "../../engine/core/test_support.h"
#include "../../engine/storage/temp_folder.h"
#include "engine/core/engine.h"
#include "engine/core/tween.h"
#include "engine/services/services_system.h"
#include "engine/storage/prefs.h"

namespace foundation::testing {

class FoundationTest : public engine::testing::EngineTest {
 protected:
  FoundationTest() { MakeEngine(); }
  ~FoundationTest() override { engine.reset(); }

  /// Ends this run and starts another on the same data folder, with no scenes registered yet.
  void Restart() {
    engine.reset();
    MakeEngine();
  }
  void MakeEngine() {
    auto settings = engine::testing::ManualSettings();
    clock = static_cast<engine::ManualClock*>(settings.clock.get());
    engine = std::make_unique<engine::Engine>(std::move(settings));
    engine->AddSystem<engine::PreferenceSystem>(folder.path());
    services = &engine->AddSystem<engine::ServicesSystem>(engine::ServicesSettings{.dataFolder = folder.path()});
    engine->AddSystem<engine::TweenSystem>();
  }

  /// Registers a scene; the first one registered is started by Start().
  void Scene(const std::string& name, engine::SceneBuilder build) { engine->RegisterScene(name, std::move(build)); }
  void Start(const std::string& name) { engine->Start(name); }
  /// Loads a scene and ticks until it is the active one.
  void Open(const std::string& name) {
    engine->LoadScene(name);
    engine->Tick();
  }
  /// Ticks with the clock moving as the game's does.
  void Run(double seconds) {
    int ticks = static_cast<int>(seconds / engine::kTickSeconds + 0.5);
    for (int i = 0; i < ticks; ++i) {
      clock->Advance(engine::kTickSeconds);
      engine->Tick();
    }
  }
  engine::PreferenceStore& prefs() { return engine->system<engine::PreferenceSystem>()->store(); }

  engine::testing::TempFolder folder;
  engine::ManualClock* clock = nullptr;
  std::unique_ptr<engine::Engine> engine;
  engine::ServicesSystem* services = nullptr;
};

}  // namespace foundation::testing
