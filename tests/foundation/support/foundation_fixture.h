#pragma once
// A small world for the foundation's tests: an engine on a manual clock with the preference store
// and the outside services' stand-ins in a fresh data folder, and scenes built from a lambda.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "../../engine/core/services_world.h"
#include "engine/core/engine.h"

namespace foundation::testing {

class FoundationTest : public engine::testing::ServicesWorldTest {
 protected:
  FoundationTest() { MakeEngine(); }
  ~FoundationTest() override { engine.reset(); }

  /// Ends this run and starts another on the same data folder, with no scenes registered yet.
  void Restart() {
    engine.reset();
    MakeEngine();
  }
  void MakeEngine() { ServicesWorldTest::MakeEngine({}); }

  /// Registers a scene; the first one registered is started by Start().
  void Scene(const std::string& name, engine::SceneBuilder build) { engine->RegisterScene(name, std::move(build)); }
  void Start(const std::string& name) { engine->Start(name); }
  /// Loads a scene and ticks until it is the active one.
  void Open(const std::string& name) {
    engine->LoadScene(name);
    engine->Tick();
  }
};

}  // namespace foundation::testing
