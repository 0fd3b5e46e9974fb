// Sprites on screen: where they land, pivots, flips and mirrored transforms, tint and grey,
// premultiplied edges.
#include "render_test_support.h"

#include "engine/render/sprite.h"

namespace engine::testing {
namespace {

using SpriteDrawing = RenderTest;

TEST_F(SpriteDrawing, LandsWhereThePivotIsAndFillsItsRect) {
  AddCamera();
  AddSprite("red", {1, 1, 0});
  AddSprite("ground", {-2, -2, 0});  // pivot at the middle of its base
  PixelImage shot = render->ReadPixels();
  ASSERT_EQ(shot.width(), kWidth);
  // red: 8x8 round (1,1) -> x 46..53, y 36..43.
  EXPECT_PIXEL(shot, 46, 36, kRed);
  EXPECT_PIXEL(shot, 53, 43, kRed);
  EXPECT_PIXEL(shot, 45, 40, kBlack);
  EXPECT_PIXEL(shot, 54, 40, kBlack);
  EXPECT_PIXEL(shot, 50, 35, kBlack);
  EXPECT_PIXEL(shot, 50, 44, kBlack);
  // ground: 8x4 standing on (-2,-2) -> x 16..23, y 10..13.
  EXPECT_PIXEL(shot, 16, 10, kBlue);
  EXPECT_PIXEL(shot, 23, 13, kBlue);
  EXPECT_PIXEL(shot, 20, 9, kBlack);
  EXPECT_PIXEL(shot, 20, 14, kBlack);
}

// "halves" is red on the left and blue on the right, with a green pixel at its top left.
TEST_F(SpriteDrawing, FlipsNegativeScalesAndTurnsAllDraw) {
  struct Case {
    const char* what;
    bool flipX, flipY;
    glm::vec3 scale;
    glm::vec3 euler;
    Rgba8 left, right, topLeft;
  };
  const Case cases[] = {
      {"plain", false, false, {1, 1, 1}, {0, 0, 0}, kRed, kBlue, kGreen},
      {"flipX", true, false, {1, 1, 1}, {0, 0, 0}, kBlue, kRed, kBlue},
      {"flipY", false, true, {1, 1, 1}, {0, 0, 0}, kRed, kBlue, kRed},
      {"negative x scale", false, false, {-1, 1, 1}, {0, 0, 0}, kBlue, kRed, kBlue},
      {"card turned 180 about y", false, false, {1, 1, 1}, {0, 180, 0}, kBlue, kRed, kBlue},
      {"turned 180 on screen", false, false, {1, 1, 1}, {0, 0, 180}, kBlue, kRed, kBlue},
  };
  AddCamera();
  auto& sprite = AddSprite("halves", {0, 0, 0});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sprite.SetFlipX(c.flipX);
    sprite.SetFlipY(c.flipY);
    sprite.transform().SetLocalScale(c.scale);
    sprite.transform().SetLocalEuler(c.euler);
    PixelImage shot = render->ReadPixels();
    EXPECT_PIXEL(shot, 37, 30, c.left);
    EXPECT_PIXEL(shot, 42, 30, c.right);
    EXPECT_PIXEL(shot, 36, 33, c.topLeft);
  }
}

TEST_F(SpriteDrawing, TintMultipliesAndGreyscaleTakesLuminance) {
  struct Case {
    const char* what;
    Color tint;
    bool grey;
    Rgba8 background, expected;
  };
  const Case cases[] = {
      {"white tint keeps the picture", Color::White(), false, kBlack, kRed},
      {"tint multiplies", {0.5f, 1, 1, 1}, false, kBlack, {128, 0, 0, 255}},
      {"tint alpha blends over what is behind", {1, 1, 1, 0.5f}, false, kBlue, {128, 0, 128, 255}},
      {"greyscale", Color::White(), true, kBlack, {76, 76, 76, 255}},
      {"greyscale after tint", {1, 0, 0, 0.5f}, true, kBlack, {38, 38, 38, 255}},
  };
  Camera::Settings cs = CameraSettings();
  auto& cam = AddCamera(cs);
  auto& sprite = AddSprite("red", {0, 0, 0});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    cam.settings.background = Color(c.background.r / 255.0f, c.background.g / 255.0f, c.background.b / 255.0f, 1);
    sprite.SetColor(c.tint);
    sprite.SetGreyscale(c.grey);
    PixelImage shot = render->ReadPixels();
    EXPECT_PIXEL(shot, 40, 30, c.expected);
    EXPECT_PIXEL(shot, 10, 10, c.background);
  }
}

// A red disc whose transparent surroundings are stored black, magnified over blue. Straight alpha
// filtered with those black texels gives a dark rim; straight colour blended as premultiplied gives
// a rim too bright. Premultiplied throughout, every pixel is red and blue in shares that add up.
TEST_F(SpriteDrawing, SoftEdgesHaveNoFringe) {
  Camera::Settings cs = CameraSettings();
  cs.background = Color::Hex(0x0000FF);
  AddCamera(cs);
  auto& disc = AddSprite("disc", {0, 0, 0});
  disc.transform().SetLocalScale(3.3f);
  PixelImage shot = render->ReadPixels();
  int partial = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      Rgba8 p = shot.Get(x, y);
      ASSERT_NEAR(p.r + p.b, 255, 2) << "fringe at (" << x << "," << y << "): " << Show(p);
      ASSERT_EQ(p.g, 0) << "at (" << x << "," << y << ")";
      if (p.r > 20 && p.r < 235) ++partial;
    }
  }
  EXPECT_GT(partial, 20) << "the rim should be soft";
  EXPECT_PIXEL(shot, 40, 30, kRed);
}

}  // namespace
}  // namespace engine::testing
