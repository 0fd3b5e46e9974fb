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

// Red to blue and a fifth of the width to three fifths, from x 20 to 60 along row 30.
TEST_F(Shapes, ALineBlendsToItsEndColourAndFollowsItsWidthCurve) {
  AddCamera();
  Object& o = scene().Create("Line");
  o.transform().SetPosition({0, 0.05f, 0});
  o.Add<LineRenderer>(LineRenderer::Settings{.points = {{-2, 0, 0}, {2, 0, 0}}, .width = 1.0f, .color = Color{1, 0, 0, 1},
                                             .endColor = Color{0, 0, 1, 1}, .widthCurve = {{{0.0f, 0.2f}, {1.0f, 0.6f}}}});
  PixelImage shot = render->ReadPixels();
  Rgba8 start = shot.Get(22, 30), end = shot.Get(58, 30);
  EXPECT_GT(start.r, 220);
  EXPECT_LT(start.b, 30);
  EXPECT_LT(end.r, 30);
  EXPECT_GT(end.b, 220);
  // About 2 pixels wide near the start (rows 29.4..31.6), about 6 near the end (27.6..33.4).
  EXPECT_PIXEL(shot, 22, 27, kBlack);
  EXPECT_PIXEL(shot, 22, 33, kBlack);
  EXPECT_GT(shot.Get(58, 28).b, 220);
  EXPECT_GT(shot.Get(58, 32).b, 220);
}

TEST(SmoothPolyline, PassesThroughEveryPointAboutOnePointASpacingApart) {
  const std::vector<glm::vec3> corner{{0, 0, 0}, {1, 1, 0}, {2, 0, 0}};
  std::vector<glm::vec3> smooth = SmoothPolyline(corner, 0.1f);
  ASSERT_EQ(smooth.size(), 31u);  // 15 steps on each side of the corner, and the start
  EXPECT_EQ(smooth.front(), corner[0]);
  EXPECT_EQ(smooth[15], corner[1]);
  EXPECT_EQ(smooth.back(), corner[2]);
  for (size_t i = 1; i < smooth.size(); ++i) EXPECT_LT(glm::length(smooth[i] - smooth[i - 1]), 0.15f) << i;
  // Not the corner's straight legs: a quarter of the way along, the curve bulges above the leg.
  EXPECT_GT(smooth[7].y, smooth[7].x + 0.01f);
  for (float spacing : {0.0f, -1.0f}) EXPECT_EQ(SmoothPolyline(corner, spacing), corner);
  EXPECT_EQ(SmoothPolyline({{1, 2, 3}}, 0.1f).size(), 1u);
}

}  // namespace
}  // namespace engine::testing
