#pragma once
// A clinic to drive the missions with: the run's services as the game wires them (so the spawner
// knows the patients' views), a fresh data folder, and a scene "Vet" that each test builds itself.
// The town is an empty scene, so leaving can be seen to arrive there.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../../engine/core/services_world.h"
#include "app/wiring/application_installer.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/services/analytics.h"
#include "foundation/save/save_system.h"
#include "minigames/vet/mission.h"

namespace vet::testing {

/// A mission that notes when it starts and ends only when told.
class StepMission : public MissionBase {
 public:
  StepMission(std::string name, std::vector<std::string>& journal, MissionBase::Settings s = {})
      : MissionBase(s), ownName(std::move(name)), journal(&journal) {}
  void StartMission(characters::CharacterBlueprint* view, std::string) override {
    MissionBase::StartMission(view, ownName);
    journal->push_back("start " + ownName + (view ? " with view" : " without view"));
  }
  void Finish() { EndMission(); }

 private:
  std::string ownName;
  std::vector<std::string>* journal;
};

class VetTest : public engine::testing::ServicesWorldTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    MakeEngine({.render = true, .audio = true, .input = true, .ui = true, .rigs = Assets() + "/rigs"});
    engine->SetApplicationInstaller(app::InstallApplication);
    engine->RegisterScene("Vet", [this](engine::Scene& s) {
      engine::Object& cam = s.Create("Main Camera");
      cam.SetTag("MainCamera");
      cam.transform().SetPosition({0, 0, -10});
      cam.Add<engine::Camera>(engine::Camera::Settings{.orthographicSize = 5.4f});
      if (build) build(s);
    });
    engine->RegisterScene("TownScene", [](engine::Scene&) {});
  }

  /// Opens the clinic for `who` and lets its starts run.
  void Start(foundation::CharactersName who) {
    engine->appContext().Resolve<foundation::SaveSystem>().SaveGameCharacter(who);
    if (started) {
      engine::LoadScene("Vet");
    } else {
      engine->Start("Vet");
      started = true;
    }
    Run(0.05);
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
  std::string SceneName() { return engine->activeScene().name(); }

  std::function<void(engine::Scene&)> build;
  bool started = false;
  std::vector<std::string> journal;
};

}  // namespace vet::testing
