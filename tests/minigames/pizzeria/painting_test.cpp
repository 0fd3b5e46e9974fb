// The ladle's painting on a real drawing world: the camera that never clears keeps each stroke,
// or lets it fade by the share it is set to keep, and a painting can be read back at its size.
#include "../../engine/render/render_test_support.h"

#include "engine/render/render_texture.h"
#include "engine/render/texture.h"
#include "minigames/pizzeria/decoration/decorator_controller.h"

namespace pizzeria {
namespace {

using engine::testing::kBlue;

// Checks real pixels: a camera paints a small brush into a RenderTexture, the engine ticks, and
// the canvas is read back. Painter and Brush share layer 3, so the painting camera sees the brush
// and other layers stay out of the canvas. One test varies how much of the last frame is kept, the
// other reads a painting out at the size of a given canvas.
class Painting : public engine::testing::RenderTest {
 protected:
  // A 20x10 canvas seen through a camera one unit high: 10 pixels to a unit, (0,0) at (10,5).
  engine::Camera& Painter(std::shared_ptr<engine::RenderTexture> canvas) {
    engine::Object& o = scene().Create("Painting Camera");
    o.transform().SetPosition({0, 0, -10});
    engine::Camera::Settings s;
    s.orthographicSize = 0.5f;
    s.clear = engine::Camera::ClearMode::Transparent;
    s.target = std::move(canvas);
    s.cullingMask = 1u << 3;
    return o.Add<engine::Camera>(s);
  }
  engine::SpriteRenderer& Brush() {
    // At ten pixels to a unit, x = -0.5 falls five pixels left of the middle, at pixel (5, 5).
    auto& brush = AddSprite("blue", {-0.5f, 0, 0});
    brush.object().SetLayer(3);
    brush.transform().SetLocalScale(0.25f);  // 2x2 pixels
    return brush;
  }
};

struct KeepCase {
  const char* what;
  float keep;
  // The old stroke is multiplied by the kept share in each of three frames: 255 x 0.5 x 0.5 x 0.5
  // is about 32.
  int alphaAfterThreeFrames;
};

TEST_F(Painting, AStrokeStaysWhileTheLastFrameIsKeptWholeAndFadesByTheShareKept) {
  for (const KeepCase& c : {KeepCase{"kept whole, as in the kitchen", 1.0f, 255}, KeepCase{"above one is kept whole", 3.0f, 255},
                            KeepCase{"half kept each frame", 0.5f, 32}, KeepCase{"nothing kept", 0.0f, 0}}) {
    SCOPED_TRACE(c.what);
    auto canvas = engine::RenderTexture::Create(20, 10);
    engine::Camera& painter = Painter(canvas);
    auto& effect = painter.object().Add<ClearFlagsImageEffect>();
    effect._maxTransparency = c.keep;
    auto& brush = Brush();
    engine->Tick();
    EXPECT_EQ(effect.pastFrame(), canvas) << "the camera draws onto its last frame";
    EXPECT_EQ(painter.settings.clear == engine::Camera::ClearMode::None, c.keep >= 1.0f) << "the whole last frame is kept as it is";
    EXPECT_PIXEL(canvas->ReadPixels(), 5, 5, kBlue);
    // The brush moves off to pixel (15, 5), so whatever remains at (5, 5) is the old stroke alone.
    brush.transform().SetPosition({0.5f, 0, 0});
    for (int frame = 0; frame < 3; ++frame) engine->Tick();
    engine::PixelImage picture = canvas->ReadPixels();
    EXPECT_NEAR(picture.Get(5, 5).a, c.alphaAfterThreeFrames, 3) << "the old stroke";
    EXPECT_PIXEL(picture, 15, 5, kBlue) << "the brush where it is now";
    ASSERT_NE(ClearFlagsImageEffect::material(), nullptr);
    EXPECT_EQ(ClearFlagsImageEffect::material()->_PrevFrame, canvas);
    // A share of 3.0 has to reach the material as no more than 1, or each frame would brighten the
    // last.
    EXPECT_LE(ClearFlagsImageEffect::material()->_MaxTransparency, 1.0f);
    // The material is shared through a static accessor, so it must be gone before the next case
    // adds its own effect.
    painter.object().SetActive(false);
    EXPECT_EQ(ClearFlagsImageEffect::material(), nullptr) << "switched off, the shared material goes";
    painter.object().Destroy();
    brush.object().Destroy();
    engine->Tick();
  }
}

TEST_F(Painting, APaintingIsReadAtTheSizeOfItsCanvasAndTheCameraPaintsOnIntoIt) {
  auto canvas = engine::RenderTexture::Create(20, 10);
  engine::Camera& painter = Painter(canvas);
  painter.object().Add<ClearFlagsImageEffect>();
  Brush();
  engine::Object& mask = scene().Create("Shape Mask");
  // Three sizes are in play: the first canvas is 20x10, size is 16 and the canvas read is 12x12.
  // The picture must follow the last.
  auto& painting = scene().Create("Paint").Add<PaintingCamera>(PaintingCamera::Settings{.drawingCamera = painter, .formMask = mask, .size = 16});
  engine->Tick();
  auto other = engine::RenderTexture::Create(12, 12);
  auto picture = painting.ToTexture2D(other);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width(), 12);
  EXPECT_EQ(picture->height(), 12);
  EXPECT_EQ(painter.settings.target, other) << "the camera paints on into the canvas read";
  EXPECT_EQ(mask.layer(), PaintingCamera::kReadLayer);
  EXPECT_EQ(painting.ToTexture2D(nullptr), nullptr);
}

}  // namespace
}  // namespace pizzeria
