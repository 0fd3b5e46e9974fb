// Drawing into textures: read-back with row 0 at the bottom and straight alpha, painting onto a
// target that is never cleared, and showing a target as a sprite.
#include "render_test_support.h"

#include "engine/render/render_texture.h"

namespace engine::testing {
namespace {

using RenderTextures = RenderTest;

// A 20x10 target seen through a camera one unit high: 10 pixels to a unit, (0,0) at (10,5).
Camera& TargetCamera(Scene& scene, std::shared_ptr<RenderTexture> target, Camera::ClearMode clear, Color background) {
  Object& o = scene.Create("Target Camera");
  o.transform().SetPosition({0, 0, -10});
  Camera::Settings s;
  s.orthographicSize = 0.5f;
  s.clear = clear;
  s.background = background;
  s.target = std::move(target);
  s.cullingMask = 1u << 3;
  o.SetLayer(3);
  return o.Add<Camera>(s);
}

TEST_F(RenderTextures, ReadBackStartsAtTheBottomRowWithStraightAlpha) {
  auto target = RenderTexture::Create(20, 10);
  TargetCamera(scene(), target, Camera::ClearMode::Transparent, Color::Clear());
  auto& ground = AddSprite("ground", {-0.5f, -0.5f, 0});  // 8x4 on the bottom edge, left of centre
  ground.object().SetLayer(3);
  auto& faint = AddSprite("red", {0.5f, 0.1f, 0}, {.color = Color::White().WithAlpha(0.5f)});
  faint.object().SetLayer(3);
  render->Render();
  PixelImage picture = target->ReadPixels();
  ASSERT_EQ(picture.width(), 20);
  ASSERT_EQ(picture.height(), 10);
  EXPECT_PIXEL(picture, 1, 0, kBlue);
  EXPECT_PIXEL(picture, 8, 3, kBlue);
  EXPECT_PIXEL(picture, 1, 4, (Rgba8{}));
  EXPECT_PIXEL(picture, 1, 9, (Rgba8{}));
  EXPECT_PIXEL(picture, 15, 5, (Rgba8{255, 0, 0, 128}));
}

TEST_F(RenderTextures, ATargetThatIsNeverClearedKeepsEveryStroke) {
  auto canvas = RenderTexture::Create(20, 10);
  canvas->Clear(Color::White());
  TargetCamera(scene(), canvas, Camera::ClearMode::None, Color::Black());
  auto& brush = AddSprite("blue", {-0.5f, 0, 0});
  brush.object().SetLayer(3);
  brush.transform().SetLocalScale(0.25f);  // 2x2 pixels
  engine->Tick();
  brush.transform().SetPosition({0.5f, 0, 0});
  (void)render->ReadPixels();  // looking at the screen paints nothing
  EXPECT_PIXEL(canvas->ReadPixels(), 15, 5, kWhite);
  engine->Tick();
  PixelImage picture = canvas->ReadPixels();
  EXPECT_PIXEL(picture, 5, 5, kBlue);
  EXPECT_PIXEL(picture, 15, 5, kBlue);
  EXPECT_PIXEL(picture, 10, 5, kWhite);
}

TEST_F(RenderTextures, ATargetDrawsAsASprite) {
  auto target = RenderTexture::Create(20, 10);
  TargetCamera(scene(), target, Camera::ClearMode::Color, Color::Hex(0x00FF00));
  auto& red = AddSprite("red", {-0.5f, 0, 0});
  red.object().SetLayer(3);
  red.transform().SetLocalScale(0.5f);
  Camera::Settings screen = CameraSettings();
  screen.cullingMask = ~(1u << 3);
  AddCamera(screen);
  AddSprite("Picture", {0, 0, 0}, {.spriteRef = target->AsSprite(10)});
  PixelImage shot = render->ReadPixels();  // drawn as it was last painted: not yet
  EXPECT_PIXEL(shot, 40, 30, kBlack);
  render->Render();
  shot = render->ReadPixels();
  EXPECT_PIXEL(shot, 35, 30, kRed);
  EXPECT_PIXEL(shot, 45, 30, kGreen);
  EXPECT_PIXEL(shot, 45, 36, kBlack);
}

}  // namespace
}  // namespace engine::testing
