// Sliced and tiled sprites at a set size, and lines.
#include "render_test_support.h"

#include "engine/render/line_renderer.h"

namespace engine::testing {
namespace {

using Shapes = RenderTest;

// "frame" is 12x12 with 4-pixel margins: red, green, blue and yellow corners (from the bottom left,
// anticlockwise), grey edges, a white centre.
TEST_F(Shapes, SlicedCornersKeepTheirSize) {
  AddCamera();
  auto& frame = AddSprite("frame", {0, 0, 0}, {.drawMode = SpriteDrawMode::Sliced, .size = {4, 2}});
  PixelImage shot = render->ReadPixels();
  // 40x20 pixels: x 20..59, y 20..39.
  EXPECT_PIXEL(shot, 20, 20, kRed);
  EXPECT_PIXEL(shot, 23, 23, kRed);
  // Stretched, a corner would reach past pixel 30 across and 26 up.
  EXPECT_PIXEL(shot, 30, 21, kGrey);
  EXPECT_PIXEL(shot, 21, 27, kGrey);
  EXPECT_PIXEL(shot, 50, 22, kGrey);
  EXPECT_PIXEL(shot, 56, 22, kGreen);
  EXPECT_PIXEL(shot, 59, 39, kBlue);
  EXPECT_PIXEL(shot, 20, 39, kYellow);
  EXPECT_PIXEL(shot, 40, 30, kWhite);
  EXPECT_PIXEL(shot, 19, 30, kBlack);
  EXPECT_PIXEL(shot, 60, 30, kBlack);
  // Smaller than its margins: the corners share what room there is.
  frame.SetSize({0.4f, 0.4f});
  shot = render->ReadPixels();
  EXPECT_PIXEL(shot, 38, 28, kRed);
  EXPECT_PIXEL(shot, 41, 28, kGreen);
  EXPECT_PIXEL(shot, 41, 31, kBlue);
  EXPECT_PIXEL(shot, 42, 30, kBlack);
}

// "tile" is 8x8: green on the left half, yellow on the right.
TEST_F(Shapes, TiledSpritesRepeatAtTheirOwnSize) {
  AddCamera();
  AddSprite("tile", {0, 0, 0}, {.drawMode = SpriteDrawMode::Tiled, .size = {2.0f, 0.8f}});
  PixelImage shot = render->ReadPixels();
  // 20 pixels from x = 30: two whole tiles and half of a third.
  for (int tile = 0; tile < 2; ++tile) {
    EXPECT_PIXEL(shot, 30 + tile * 8 + 1, 30, kGreen);
    EXPECT_PIXEL(shot, 30 + tile * 8 + 6, 30, kYellow);
  }
  // Each repeat is exact at the seams, with nothing of the neighbouring sprites.
  for (int x = 30; x < 46; ++x) EXPECT_PIXEL(shot, x, 30, (x - 30) % 8 < 4 ? kGreen : kYellow);
  EXPECT_PIXEL(shot, 49, 30, kGreen);
  EXPECT_PIXEL(shot, 50, 30, kBlack);
}

TEST_F(Shapes, LinesHaveTheirWidthAndSoftEdges) {
  AddCamera();
  Object& o = scene().Create("Line");
  o.transform().SetPosition({0, 0.05f, 0});
  auto& line = o.Add<LineRenderer>(LineRenderer::Settings{.points = {{-2, 0, 0}, {2, 0, 0}, {2, 2, 0}}, .width = 0.4f,
                                                           .color = Color::White()});
  PixelImage shot = render->ReadPixels();
  // The horizontal run covers y 28.5..32.5 in pixels: rows 29..31 whole, 28 and 32 half.
  for (int y = 29; y <= 31; ++y) EXPECT_PIXEL(shot, 30, y, kWhite);
  EXPECT_PIXEL(shot, 30, 32, (Rgba8{128, 128, 128, 255}));
  EXPECT_PIXEL(shot, 30, 27, kBlack);
  EXPECT_PIXEL(shot, 30, 33, kBlack);
  EXPECT_PIXEL(shot, 60, 40, kWhite);  // the upright run
  EXPECT_PIXEL(shot, 15, 30, kBlack);  // beyond its end
  line.loop = true;
  EXPECT_PIXEL(render->ReadPixels(), 40, 40, kWhite);  // the closing diagonal
}

}  // namespace
}  // namespace engine::testing
