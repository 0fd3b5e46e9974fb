#pragma once
// A small world for the configuration and store tests: an engine on a manual clock with a
// preference store and the outside services in a fresh data folder, and the baked assets.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../../engine/core/test_support.h"
#include "../../engine/storage/temp_folder.h"
#include "engine/render/asset_store.h"
#include "engine/services/remote_config.h"
#include "engine/services/services_system.h"
#include "engine/storage/prefs.h"

namespace foundation::testing {

class ConfigWorld : public engine::testing::EngineTest {
 public:
  void SetUp() override {
    EngineTest::SetUp();
    engine::AssetStore::SetDefault(std::make_shared<engine::AssetStore>(PUDDLEWICK_BUILD_DIR "/assets"));
  }
  void TearDown() override {
    world.reset();
    engine::AssetStore::SetDefault(nullptr);
    EngineTest::TearDown();
  }

  /// A new run on the same data folder (the previous one ends first, as a closed game does).
  engine::Engine& Run() {
    world.reset();
    world = std::make_unique<engine::Engine>(engine::testing::ManualSettings());
    world->AddSystem<engine::PreferenceSystem>(dir.path());
    services = &world->AddSystem<engine::ServicesSystem>(engine::ServicesSettings{.dataFolder = dir.path()});
    world->RegisterScene("Splash", [](engine::Scene&) {});
    world->RegisterScene("Town", [](engine::Scene&) {});
    world->Start("Splash");
    return *world;
  }
  void WriteRemote(const std::string& json) { engine::testing::WriteAll(dir / "remote-config.json", json); }
  engine::LocalRemoteConfig& remote() { return services->remoteConfig(); }

  engine::testing::TempFolder dir;
  std::unique_ptr<engine::Engine> world;
  engine::ServicesSystem* services = nullptr;
};

}  // namespace foundation::testing
