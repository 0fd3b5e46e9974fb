#pragma once
// The run's services as the game wires them, on a fresh data folder, with one scene holding a
// sound table ("prize", "coins_paying") and whatever a test adds to it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "../engine/core/services_world.h"
#include "app/wiring/application_installer.h"
#include "economy/drops/drops_controller.h"
#include "economy/prizes/prize_service.h"
#include "economy/rewards/reward_manager.h"
#include "engine/audio/audio_system.h"
#include "engine/core/tween.h"
#include "engine/render/asset_store.h"
#include "engine/render/render_system.h"
#include "engine/services/services_system.h"
#include "engine/storage/prefs.h"
#include "engine/ui/ui_system.h"
#include "foundation/audio/audio_scene_data.h"
#include "foundation/audio/scene_mono_installer.h"
#include "foundation/catalogues/prizes_info.h"
#include "foundation/save/save_system.h"

namespace economy::testing {

class EconomyTest : public engine::testing::ServicesWorldTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    MakeEngine({.render = true, .audio = true, .ui = true});
    engine->SetApplicationInstaller(app::InstallApplication);
    engine->RegisterScene("Scene", [this](engine::Scene& s) {
      engine::Object& sound = s.Create("Sound");
      auto& table = sound.Add<foundation::AudioSceneData>(
          foundation::AudioSceneData::Settings{.clips = {"prize", "coins_paying"}});
      sound.Add<foundation::SceneMonoInstaller>(foundation::SceneMonoInstaller::Settings{.audioSceneData = table});
      if (build) build(s);
    });
  }

  /// Builds the scene (with `build` adding to it) and lets its starts run.
  void Start() {
    engine->Start("Scene");
    Run(engine::kTickSeconds);
    audio->TakePlayedSounds();
  }
  template <class T>
  T& Service() {
    return engine->appContext().Resolve<T>();
  }
  foundation::SaveSystem& save() { return Service<foundation::SaveSystem>(); }
  foundation::PrizesInfo& catalogue() { return Service<foundation::PrizesInfo>(); }
  const foundation::PrizeModel& Prize(const std::string& id) {
    const foundation::PrizeModel* p = catalogue().GetPrizeData(id);
    EXPECT_NE(p, nullptr) << id;
    return *p;
  }

  std::function<void(engine::Scene&)> build;
};

}  // namespace economy::testing
