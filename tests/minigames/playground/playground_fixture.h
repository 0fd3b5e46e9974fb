#pragma once
// The playground as the game builds it, on the run's services as the game wires them, for the
// rules a route cannot reach in good time: a fresh data folder, the scene "Playground" opened for
// one friend, and an empty town to go back to.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../engine/core/services_world.h"
#include "app/wiring/application_installer.h"
#include "engine/core/engine.h"
#include "engine/services/analytics.h"
#include "foundation/save/save_system.h"
#include "minigames/playground/scene/playground_scene.h"

namespace playground::testing {

class PlaygroundTest : public engine::testing::ServicesWorldTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    MakeEngine({.physics = true, .render = true, .audio = true, .input = true, .ui = true, .rigs = Assets() + "/rigs"});
    engine->SetApplicationInstaller(app::InstallApplication);
    engine->RegisterScene(kPlaygroundScene, BuildPlayground);
    engine->RegisterScene("TownScene", [](engine::Scene&) {});
  }

  /// Opens the playground for `who` and lets its starts run.
  void Start(foundation::CharactersName who) {
    auto& save = engine->appContext().Resolve<foundation::SaveSystem>();
    save.OpenCharacter(who);
    save.SaveGameCharacter(who);
    save.userData.gameData.gameBuilding = foundation::BuildingName::Playground;
    engine->Start(kPlaygroundScene);
    Run(0.05);
  }

  template <class T>
  T& The() {
    auto found = engine::FindObjectsOfType<T>(true);
    EXPECT_FALSE(found.empty());
    return *found.front();
  }

  /// The analytics events as "name parameter value" lines, taken since the last call.
  std::vector<std::string> EventLines() {
    std::vector<std::string> out;
    for (const auto& e : services->analytics().TakeEvents()) {
      std::string line = e.name;
      if (!e.parameter.empty()) line += " " + e.parameter;
      if (auto* v = std::get_if<std::string>(&e.value)) line += " " + *v;
      out.push_back(line);
    }
    return out;
  }
};

}  // namespace playground::testing
