#pragma once
// A town interface to play with: the run's services as the game wires them, a fresh data folder,
// and a scene holding only the HUD, with the street's traffic, friends and navigator as plain
// objects. Each building's game is an empty scene, so a released load can be seen to arrive.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../engine/core/services_world.h"
#include "app/wiring/application_installer.h"
#include "engine/audio/audio_system.h"
#include "engine/core/tween.h"
#include "engine/input/input_system.h"
#include "engine/render/asset_store.h"
#include "engine/render/render_system.h"
#include "engine/services/analytics.h"
#include "engine/services/services_system.h"
#include "engine/storage/prefs.h"
#include "engine/ui/ui_system.h"
#include "foundation/audio/audio_scene_data.h"
#include "foundation/audio/scene_mono_installer.h"
#include "town/hud/hud.h"
#include "town/hud/town_hud.h"

namespace town::testing {

class HudTest : public engine::testing::ServicesWorldTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    MakeEngine({.render = true, .audio = true, .input = true, .ui = true});
    engine->SetApplicationInstaller(app::InstallApplication);
    for (const char* game : {"Garage", "Basketball", "Pizza", "FerrisWheel"}) engine->RegisterScene(game, [](engine::Scene&) {});
    engine->RegisterScene("Town", [this](engine::Scene& s) { BuildTown(s); });
  }

  /// Builds the town and lets its starts run.
  void Start() {
    engine->Start("Town");
    Run(0.05);
    services->analytics().TakeEvents();
    audio->TakePlayedSounds();
  }

  /// The town's own installer binds its HUD; here it is the only binding of the scene.
  class HudInstaller : public engine::Installer {
    void InstallBindings(engine::Container& c) override { c.BindFromTree<HUD>(); }
  };

  void BuildTown(engine::Scene& s) {
    s.Create("Installer").Add<HudInstaller>();
    engine::Object& sound = s.Create("Sound");
    auto& table = sound.Add<foundation::AudioSceneData>(foundation::AudioSceneData::Settings{.clips = {"coins_paying"}});
    sound.Add<foundation::SceneMonoInstaller>(foundation::SceneMonoInstaller::Settings{.audioSceneData = table});
    cars = &s.Create("Cars");
    friends = &s.Create("Friends");
    // A car and a friend out, so that the decoration view has something to send away.
    s.Create("Car", cars);
    s.Create("Friend", friends);
    navigator = &s.Create("Navigator");
    parts = MakeTownHud(s, {.carCreator = *cars, .charCreator = *friends, .characterNavigator = *navigator});
  }

  /// A tap at the centre of an element, fed as the driver would.
  void Tap(const engine::RectTransform& rt) {
    auto c = rt.WorldCorners();
    glm::vec2 at = input->screen().ScreenToWindow(glm::vec2(c[0] + c[2]) * 0.5f);
    input->Feed(0, engine::PointerPhase::Down, at);
    input->Feed(0, engine::PointerPhase::Up, at);
    Run(engine::kTickSeconds);
  }

  HUD& hud() { return *parts.hud; }
  foundation::SaveSystem& save() { return engine->appContext().Resolve<foundation::SaveSystem>(); }
  std::vector<engine::AnalyticsEvent> Events() { return services->analytics().TakeEvents(); }
  std::string Scene() { return engine->activeScene().name(); }

  TownHudParts parts;
  engine::Object* cars = nullptr;
  engine::Object* friends = nullptr;
  engine::Object* navigator = nullptr;
};

}  // namespace town::testing
