#pragma once
// A small world for the configuration and store tests: an engine on a manual clock with a
// preference store and the outside services in a fresh data folder, and the baked assets.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../../engine/core/services_world.h"
#include "engine/render/asset_store.h"
#include "engine/services/remote_config.h"
#include "engine/services/services_system.h"
#include "engine/storage/prefs.h"

namespace foundation::testing {

class ConfigWorld : public engine::testing::ServicesWorldTest {
 public:
  void SetUp() override {
    EngineTest::SetUp();
    engine::AssetStore::SetDefault(std::make_shared<engine::AssetStore>(PUDDLEWICK_BUILD_DIR "/assets"));
  }

  /// A new run on the same data folder (the previous one ends first, as a closed game does).
  engine::Engine& Run() {
    MakeEngine({});
    engine->RegisterScene("Splash", [](engine::Scene&) {});
    engine->RegisterScene("Town", [](engine::Scene&) {});
    engine->Start("Splash");
    return *engine;
  }
  void WriteRemote(const std::string& json) { engine::testing::WriteAll(folder / "remote-config.json", json); }
  engine::LocalRemoteConfig& remote() { return services->remoteConfig(); }
};

}  // namespace foundation::testing
