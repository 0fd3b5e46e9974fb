#pragma once
// A world for interface tests: an engine with drawing (off screen), input, tweens and the
// interface, the game's baked sheets and font, and an empty scene. The window is half the logical
// size, so every press also crosses the window-to-screen mapping: window (x, y) is the logical
// point (2x, 1080 - 2y).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../core/test_support.h"
#include "engine/core/tween.h"
#include "engine/input/input_system.h"
#include "engine/render/asset_store.h"
#include "engine/render/render_system.h"
#include "engine/ui/ui_builders.h"
#include "engine/ui/ui_system.h"

namespace engine::testing {

using Journal = std::vector<std::string>;

class UiTest : public EngineTest {
 protected:
  static constexpr int kWindowWidth = 960;
  static constexpr int kWindowHeight = 540;

  void SetUp() override {
    EngineTest::SetUp();
    engine = std::make_unique<Engine>(ManualSettings());
    store = std::make_shared<AssetStore>(std::string(PUDDLEWICK_BUILD_DIR) + "/assets");
    render = &engine->AddSystem<RenderSystem>(
        RenderSettings{.output = RenderSettings::Output::Offscreen, .size = {kWindowWidth, kWindowHeight}, .assets = store});
    input = &engine->AddSystem<InputSystem>();
    input->SetWindowSize(kWindowWidth, kWindowHeight);
    engine->AddSystem<TweenSystem>();
    engine->AddSystem<UiSystem>();
    engine->RegisterScene("Test", [](Scene&) {});
    engine->Start("Test");
  }

  void TearDown() override {
    engine.reset();
    AssetStore::SetDefault(nullptr);
    SetInterfaceSoundPlayer(nullptr);
    EngineTest::TearDown();
  }

  Scene& scene() { return engine->activeScene(); }
  Canvas& Hud(Canvas::Settings s = {}) { return MakeCanvas(scene(), "HUD", std::move(s)); }

  /// A new window (and output) size in pixels.
  void Resize(int width, int height) {
    render->Resize({width, height});
    input->SetWindowSize(width, height);
  }

  // Pointer samples at logical points, fed as the window pixels the driver would send.
  glm::vec2 W(glm::vec2 screen) const { return input->screen().ScreenToWindow(screen); }
  void Down(glm::vec2 p) { input->Feed(0, PointerPhase::Down, W(p)); }
  void Move(glm::vec2 p) { input->Feed(0, PointerPhase::Move, W(p)); }
  void Up(glm::vec2 p) { input->Feed(0, PointerPhase::Up, W(p)); }
  void Tap(glm::vec2 p) {
    Down(p);
    Up(p);
    engine->Tick();
  }
  /// A drag over whole ticks: pressed at `from`, moved evenly to `to` over `ticks` ticks, released.
  void Drag(glm::vec2 from, glm::vec2 to, int ticks) {
    Down(from);
    engine->Tick();
    for (int i = 1; i <= ticks; ++i) {
      Move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(ticks)));
      engine->Tick();
    }
    Up(to);
    engine->Tick();
  }

  /// The centre of an element's rectangle on the logical screen.
  static glm::vec2 CentreOf(const RectTransform& rt) {
    auto c = rt.WorldCorners();
    return glm::vec2(c[0] + c[2]) * 0.5f;
  }

  std::unique_ptr<Engine> engine;
  std::shared_ptr<AssetStore> store;
  RenderSystem* render = nullptr;
  InputSystem* input = nullptr;
};

}  // namespace engine::testing
