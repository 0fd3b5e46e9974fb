#pragma once
// A world for the game's sound tests: an engine on the fixed clock with the baked sounds, tweens,
// a preference store in a fresh folder and the interface (off screen), and the shared sound player
// among the persistent objects, as the game has it. Scenes are registered by each test.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../engine/core/test_support.h"
#include "../../engine/storage/temp_folder.h"
#include "engine/audio/audio_system.h"
#include "engine/core/tween.h"
#include "engine/input/input_system.h"
#include "engine/render/asset_store.h"
#include "engine/render/render_system.h"
#include "engine/storage/prefs.h"
#include "engine/ui/ui_system.h"
#include "foundation/audio/audio_service.h"

namespace foundation::testing {

using Names = std::vector<std::string>;

class GameSoundTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    folder = std::make_unique<engine::testing::TempFolder>();
    engine = std::make_unique<engine::Engine>(engine::testing::ManualSettings());
    const std::string assets = std::string(PUDDLEWICK_BUILD_DIR) + "/assets";
    prefs = &engine->AddSystem<engine::PreferenceSystem>(folder->path());
    sounds = &engine->AddSystem<engine::AudioSystem>(engine::AudioSystem::Settings{.assetsDir = assets, .device = false});
    engine->AddSystem<engine::TweenSystem>();
    engine->SetApplicationInstaller([this](engine::Container& c, engine::Scene& persistent) {
      audio = &MakeAudioService(persistent, nullptr, pooled);
      c.BindInstance(*audio);
    });
    engine->appContext();
    logSink = engine::log::AddSink([this](engine::LogLevel level, std::string_view line) {
      if (level >= engine::LogLevel::Info) logLines.emplace_back(line);
    });
  }

  void TearDown() override {
    engine::log::RemoveSink(logSink);
    engine.reset();
    folder.reset();
    engine::AssetStore::SetDefault(nullptr);
    EngineTest::TearDown();
  }

  /// Drawing and pointer input, for tests that tap. The window is the logical screen's size.
  void AddInterface() {
    store = std::make_shared<engine::AssetStore>(std::string(PUDDLEWICK_BUILD_DIR) + "/assets");
    engine->AddSystem<engine::RenderSystem>(engine::RenderSettings{
        .output = engine::RenderSettings::Output::Offscreen, .size = {1920, 1080}, .assets = store});
    input = &engine->AddSystem<engine::InputSystem>();
    input->SetWindowSize(1920, 1080);
    engine->AddSystem<engine::UiSystem>();
  }

  /// Registers a scene and starts the game in it.
  void StartIn(const std::string& name, engine::SceneBuilder build) {
    engine->RegisterScene(name, std::move(build));
    engine->Start(name);
  }
  /// Switches to another scene at the end of this tick.
  void Load(const std::string& name) {
    engine::LoadScene(name);
    engine->Tick();
  }

  engine::ClipRef Clip(const std::string& name) { return sounds->Clip(name); }
  void Run(int ticks) { engine->RunTicks(ticks); }
  /// Sounds started since the last call, by name.
  Names Played() { return sounds->TakePlayedSounds(); }
  /// Log lines since the last call that contain `text`.
  int LinesWith(const std::string& text) {
    int n = 0;
    for (auto& l : logLines) n += l.find(text) != std::string::npos;
    logLines.clear();
    return n;
  }
  /// A tap at a logical point (y up), pressed and released in one tick.
  void Tap(glm::vec2 at) {
    glm::vec2 window = input->screen().ScreenToWindow(at);
    input->Feed(0, engine::PointerPhase::Down, window);
    input->Feed(0, engine::PointerPhase::Up, window);
    engine->Tick();
  }

  std::unique_ptr<engine::testing::TempFolder> folder;
  std::unique_ptr<engine::Engine> engine;
  std::shared_ptr<engine::AssetStore> store;
  engine::PreferenceSystem* prefs = nullptr;
  engine::AudioSystem* sounds = nullptr;
  engine::InputSystem* input = nullptr;
  AudioService* audio = nullptr;
  int pooled = kPooledSources;
  int logSink = 0;
  std::vector<std::string> logLines;
};

}  // namespace foundation::testing
