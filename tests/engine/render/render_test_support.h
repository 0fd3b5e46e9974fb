#pragma once
// A drawing world for render tests: an engine with an off-screen output of 80x60 pixels, a camera
// that shows 8x6 world units (10 output pixels to a unit, (0,0) at pixel (40,30)), and a small
// sheet "test" written by the test itself at 10 pixels to a unit, so one sprite pixel is one
// output pixel.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

#include <filesystem>
#include <fstream>
#include <string>

#include "../core/test_support.h"
#include "engine/core/engine.h"
#include "engine/render/asset_store.h"
#include "engine/render/camera.h"
#include "engine/render/pixel_image.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"

namespace engine::testing {

inline constexpr Rgba8 kRed{255, 0, 0, 255};
inline constexpr Rgba8 kGreen{0, 255, 0, 255};
inline constexpr Rgba8 kBlue{0, 0, 255, 255};
inline constexpr Rgba8 kWhite{255, 255, 255, 255};
inline constexpr Rgba8 kYellow{255, 255, 0, 255};
inline constexpr Rgba8 kGrey{128, 128, 128, 255};
inline constexpr Rgba8 kBlack{0, 0, 0, 255};

inline std::string Show(Rgba8 c) {
  return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," + std::to_string(c.a) + ")";
}

inline bool Near(Rgba8 a, Rgba8 b, int tolerance = 2) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance &&
         std::abs(a.a - b.a) <= tolerance;
}

inline bool NearColour(Rgba8 a, Rgba8 b) { return Near(a, b); }

#define EXPECT_PIXEL(image, x, y, colour) \
  EXPECT_PRED2(::engine::testing::NearColour, (image).Get((x), (y)), (colour)) << "at (" << (x) << "," << (y) << ")"

/// Writes the test sheet: a 64x32 page, straight alpha, transparent pixels stored black.
inline void WriteTestSheet(const std::filesystem::path& root) {
  std::filesystem::create_directories(root / "art");
  PixelImage page(64, 32);
  // Manifest rectangles count from the top left; the image from the bottom left.
  auto put = [&](int x, int yTop, Rgba8 c) { page.Set(x, page.height() - 1 - yTop, c); };
  auto box = [&](int x0, int y0, int w, int h, Rgba8 c) {
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x) put(x, y, c);
  };
  box(0, 0, 8, 8, kRed);
  box(8, 0, 8, 8, kBlue);
  box(16, 0, 8, 8, kGreen);
  box(24, 0, 8, 8, kWhite);
  box(32, 0, 4, 8, kRed);  // "halves": red on the left, blue on the right, green top-left pixel
  box(36, 0, 4, 8, kBlue);
  put(32, 0, kGreen);
  for (int y = 0; y < 16; ++y) {  // "disc": red, soft-edged, on transparent black
    for (int x = 0; x < 16; ++x) {
      float d = std::hypot(x + 0.5f - 8.0f, y + 0.5f - 8.0f);
      float a = std::clamp(7.0f - d, 0.0f, 1.0f);
      if (a > 0) put(46 + x, y, {255, 0, 0, static_cast<uint8_t>(a * 255.0f + 0.5f)});
    }
  }
  // "frame": 12x12, 4-pixel margins; corners red (bottom left), green (bottom right), blue (top
  // right), yellow (top left); edges grey; centre white.
  box(0, 8, 12, 12, kGrey);
  box(4, 12, 4, 4, kWhite);
  box(0, 16, 4, 4, kRed);
  box(8, 16, 4, 4, kGreen);
  box(8, 8, 4, 4, kBlue);
  box(0, 8, 4, 4, kYellow);
  // "tile": 8x8, green left half, yellow right half.
  box(12, 8, 4, 8, kGreen);
  box(16, 8, 4, 8, kYellow);
  // "ground": 8x4 blue, pivot at the middle of its base.
  box(20, 8, 8, 4, kBlue);
  ASSERT_TRUE(page.SavePng(root / "art" / "test_0.png"));
  std::ofstream(root / "art" / "test.atlas.json") << R"({
  "sheet": "test", "scale": 1.0, "pixelsPerUnit": 10, "pages": ["test_0.png"],
  "sprites": {
    "red":    {"page": 0, "rect": [0, 0, 8, 8],   "box": [-4, -4, 8, 8]},
    "blue":   {"page": 0, "rect": [8, 0, 8, 8],   "box": [-4, -4, 8, 8]},
    "green":  {"page": 0, "rect": [16, 0, 8, 8],  "box": [-4, -4, 8, 8]},
    "white":  {"page": 0, "rect": [24, 0, 8, 8],  "box": [-4, -4, 8, 8]},
    "halves": {"page": 0, "rect": [32, 0, 8, 8],  "box": [-4, -4, 8, 8], "anchors": {"tip": [3, -2]}},
    "disc":   {"page": 0, "rect": [46, 0, 16, 16], "box": [-8, -8, 16, 16]},
    "frame":  {"page": 0, "rect": [0, 8, 12, 12], "box": [-6, -6, 12, 12], "slice": [4, 4, 4, 4]},
    "tile":   {"page": 0, "rect": [12, 8, 8, 8],  "box": [-4, -4, 8, 8]},
    "ground": {"page": 0, "rect": [20, 8, 8, 4],  "box": [-4, -4, 8, 4]}
  }
})";
}

class RenderTest : public EngineTest {
 protected:
  static constexpr int kWidth = 80;
  static constexpr int kHeight = 60;

  void SetUp() override {
    EngineTest::SetUp();
    root = std::filesystem::temp_directory_path() /
           ("puddlewick-render-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root);
    WriteTestSheet(root);
    engine = std::make_unique<Engine>(ManualSettings());
    store = std::make_shared<AssetStore>(root);
    render = &engine->AddSystem<RenderSystem>(RenderSettings{.output = RenderSettings::Output::Offscreen,
                                                             .size = {kWidth, kHeight},
                                                             .assets = store});
    ASSERT_TRUE(render->drawing());
    engine->RegisterScene("Test", [](Scene&) {});
    engine->Start("Test");
  }

  void TearDown() override {
    engine.reset();
    AssetStore::SetDefault(nullptr);
    std::filesystem::remove_all(root);
    EngineTest::TearDown();
  }

  Scene& scene() { return engine->activeScene(); }

  /// A camera showing 8x6 units round (0,0) from z = -10, clearing to black.
  static Camera::Settings CameraSettings() {
    Camera::Settings s;
    s.orthographicSize = 3.0f;
    s.background = Color::Black();
    return s;
  }
  Camera& AddCamera(Camera::Settings s = CameraSettings(), std::string name = "Camera") {
    Object& o = scene().Create(std::move(name));
    o.transform().SetPosition({0, 0, -10});
    return o.Add<Camera>(std::move(s));
  }

  SpriteRenderer& AddSprite(const std::string& name, glm::vec3 at, SpriteRenderer::Settings s = {}) {
    Object& o = scene().Create(name);
    o.transform().SetPosition(at);
    if (s.sprite.empty() && !s.spriteRef) s.sprite = "test/" + name;
    return o.Add<SpriteRenderer>(std::move(s));
  }

  /// Output pixel (from the bottom left) of a world point under the standard camera.
  static glm::ivec2 PixelOf(glm::vec2 world) { return glm::ivec2(glm::floor(world * 10.0f)) + glm::ivec2(40, 30); }

  std::filesystem::path root;
  std::unique_ptr<Engine> engine;
  std::shared_ptr<AssetStore> store;
  RenderSystem* render = nullptr;
};

}  // namespace engine::testing
