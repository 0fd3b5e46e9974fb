// The spectrum samples the pixel under the finger, and a finger on its right or top edge samples
// the last pixel, never one past the picture.
#include <gtest/gtest.h>

#include "../../engine/core/services_world.h"
#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_builders.h"
#include "minigames/coloring/tools/spectrum_controller.h"

namespace coloring::testing {
namespace {

// Shows a 170 x 440 spectrum picture in a scene and asks the controller which pixel lies under a
// point given in the picture's own coordinates. The texture is as wide as the picture, so in these
// cases a point and its pixel differ just by rounding and by the limits at the edges.
class SpectrumTest : public engine::testing::ServicesWorldTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    MakeEngine({.ui = true});
    engine->RegisterScene("Spectrum", [this](engine::Scene& s) {
      engine::Canvas& canvas = engine::MakeCanvas(s, "Canvas");
      auto& picture = engine::MakeBox(canvas.object(), engine::Color::White(), {170.0f, 440.0f}, "Spectrum");
      spectrum = &picture.object().Add<SpectrumController>(SpectrumController::Settings{.spectrum = picture});
    });
    engine->Start("Spectrum");
    Run(0.3);
  }
  void TearDown() override {
    engine.reset();
    EngineTest::TearDown();
  }
  SpectrumController* spectrum = nullptr;
};

TEST_F(SpectrumTest, EveryPointOfThePictureSamplesAPixelOfIt) {
  const auto& texture = spectrum->spectrumTexture();
  ASSERT_EQ(texture.width(), 170);
  struct Case {
    glm::vec2 local;
    glm::ivec2 pixel;
  };
  // The last pixel is 169, 439, so a point at 170, 440 is pulled back by one. Fractions round up,
  // 84.2 to 85, and points below zero give pixel 0.
  for (const Case& c : {Case{{0.0f, 0.0f}, {0, 0}}, Case{{170.0f, 440.0f}, {169, 439}}, Case{{170.0f, 10.0f}, {169, 10}},
                        Case{{84.2f, 440.0f}, {85, 439}}, Case{{-5.0f, -5.0f}, {0, 0}}}) {
    EXPECT_EQ(spectrum->TexturePixel(c.local), c.pixel) << c.local.x << "," << c.local.y;
  }
}

}  // namespace
}  // namespace coloring::testing
