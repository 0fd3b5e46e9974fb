// What canvases draw, read back from the off-screen output: filled images, canvas order, masks,
// group alpha and text. The output is 960x540 for a 1920x1080 screen: a logical point (x, y) is
// output pixel (x / 2, y / 2) from the bottom left.
#include "ui_fixture.h"

#include "engine/render/camera.h"
#include "engine/render/pixel_image.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/mask.h"

namespace engine::testing {
namespace {

constexpr Rgba8 kBlack{0, 0, 0, 255};
constexpr Rgba8 kRed{255, 0, 0, 255};
constexpr Rgba8 kBlue{0, 0, 255, 255};

// Alpha is not compared. The default tolerance absorbs rounding in blending, such as half of 255
// ending up as 127 or 128. The channels are widened to int before subtracting, so a difference can
// be negative.
bool Near(Rgba8 a, Rgba8 b, int tolerance = 3) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

std::string Show(Rgba8 c) { return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")"; }

class CanvasDrawingTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // Without drawing there are no pixels to read back. A fatal failure in SetUp makes GoogleTest
    // skip the test's body.
    ASSERT_TRUE(render->drawing());
    PixelImage white(16, 16, {255, 255, 255, 255});
    // The sprite is white so that an image's tint is exactly the colour that reaches the output.
    plain = white.CutSprite({0, 0, 16, 16}, {8, 8});
  }

  /// A plain white picture of a colour and size at an offset from the middle of the screen.
  Image& Square(Object& parent, Color color, glm::vec2 size, glm::vec2 offset = {0, 0}) {
    Object& o = parent.CreateChild("Square");
    o.Add<RectTransform>().Place(Anchor::Centre, offset, size);
    return o.Add<Image>(Image::Settings{.spriteRef = plain, .color = color});
  }

  /// The output pixel at a logical point.
  Rgba8 At(const PixelImage& image, glm::vec2 logical) {
    // Halves the point and drops the fraction: the middle of the screen, (960, 540), reads pixel
    // (480, 270).
    return image.Get(static_cast<int>(logical.x / 2), static_cast<int>(logical.y / 2));
  }

  SpriteRef plain;
};

// A macro, so that a failure names the line of the test and a test can append its own message with
// <<. It evaluates point several times and calls the fixture's At. A colour written with braces
// needs parentheses round it, because the preprocessor would split it at its commas.
#define EXPECT_COLOUR(image, point, colour) \
  EXPECT_TRUE(Near(At(image, point), colour)) << "at " << (point).x << "," << (point).y << ": " << Show(At(image, point))

TEST_F(CanvasDrawingTest, AFilledImageShowsItsAmount) {
  struct Case {
    const char* what;
    FillMethod method;
    FillOrigin origin;
    float amount;
    std::vector<glm::vec2> filled, empty;  // offsets from the image's centre, in a 400x400 image
  };
  // The image runs from -200 to 200 round its centre, with y upwards. A quarter from the left
  // therefore ends at -100, so -110 is filled and -90 is empty. Three quarters clockwise from
  // twelve leave just the upper left quarter empty.
  const std::vector<Case> cases = {
      {"a quarter from the left", FillMethod::Horizontal, FillOrigin::Start, 0.25f, {{-190, 0}, {-110, 150}}, {{-90, 0}, {150, 0}}},
      {"a quarter from the right", FillMethod::Horizontal, FillOrigin::Right, 0.25f, {{190, 0}}, {{90, 0}, {-150, 0}}},
      {"half up", FillMethod::Vertical, FillOrigin::Start, 0.5f, {{0, -190}, {0, -10}}, {{0, 10}, {0, 190}}},
      {"half a ring clockwise from twelve", FillMethod::Radial360, FillOrigin::Start, 0.5f, {{100, 150}, {100, -150}},
       {{-100, 150}, {-100, -150}}},
      {"three quarters of a ring", FillMethod::Radial360, FillOrigin::Start, 0.75f, {{100, 100}, {100, -100}, {-100, -100}},
       {{-100, 100}, {-10, 180}}},
  };
  Canvas& hud = Hud();
  Image& ring = Square(hud.object(), Color::Hex(0xFF0000), {400, 400});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The same image serves all the cases, so method, origin and amount are each set again before
    // the picture is read.
    ring.SetFill(c.method, c.origin);
    ring.SetFillAmount(c.amount);
    PixelImage shot = render->ReadPixels();
    for (glm::vec2 p : c.filled) EXPECT_COLOUR(shot, glm::vec2(960, 540) + p, kRed);
    for (glm::vec2 p : c.empty) EXPECT_COLOUR(shot, glm::vec2(960, 540) + p, kBlack);
  }
}

TEST_F(CanvasDrawingTest, CanvasesDrawByOrderAndANestedOneWhereItStandsUnlessItSortsItself) {
  Canvas& low = MakeCanvas(scene(), "Low", {.sortingOrder = 0});
  Canvas& high = MakeCanvas(scene(), "High", {.sortingOrder = 1});
  // Red belongs to the higher canvas but is created before blue, so the order number and not the
  // order of creation must put it on top.
  Square(high.object(), Color::Hex(0xFF0000), {300, 300}, {-100, 0});
  Square(low.object(), Color::Hex(0x0000FF), {300, 300}, {100, 0});
  Canvas& nested = MakeCanvas(scene(), "Nested");
  nested.object().SetParent(&low.object(), false);
  Square(nested.object(), Color::Hex(0x00FF00), {100, 100}, {-50, 0});
  // Red covers x 710 to 1010, blue 910 to 1210 and green 860 to 960. The first point is therefore
  // under red and blue; the second is under red and green, but outside blue.
  glm::vec2 overlap{960, 540}, greenOnly{860, 540};

  PixelImage shot = render->ReadPixels();
  EXPECT_COLOUR(shot, overlap, kRed) << "the higher order on top";
  EXPECT_COLOUR(shot, greenOnly, kRed) << "a nested canvas draws as part of its parent";

  nested.SetOverrideSorting(true);
  nested.SetSortingOrder(2);
  shot = render->ReadPixels();
  EXPECT_COLOUR(shot, greenOnly, (Rgba8{0, 255, 0, 255}));
  // x 990 is past green's right edge at 960 but still inside red, so raising the nested canvas
  // changes only the area it covers.
  EXPECT_COLOUR(shot, overlap + glm::vec2(30, 0), kRed);
}

TEST_F(CanvasDrawingTest, MasksClipAndGroupsFade) {
  Canvas& hud = Hud();
  // The window covers x 860 to 1060 and y 440 to 640. The red bar below would run from 910 to
  // 1310, so it must stop at 1060.
  Image& window = Square(hud.object(), Color::Hex(0x0000FF), {200, 200});
  window.object().Add<RectMask>();
  Square(window.object(), Color::Hex(0xFF0000), {400, 100}, {150, 0});  // runs out of the window
  RectTransform& inner = MakeRect(window.object(), "Inner");
  // The inner mask covers x 810 to 910, half of it outside the window. The two masks share 860 to
  // 910.
  inner.Place(Anchor::Centre, {-100, 0}, glm::vec2(100, 200));
  inner.object().Add<RectMask>();
  Square(inner.object(), Color::Hex(0x00FF00), {300, 40}, {0, -80});  // cut to both masks
  Image& faded = Square(hud.object(), Color::Hex(0xFF0000), {100, 100}, {-400, 0});
  faded.object().Add<CanvasGroup>(CanvasGroup::Settings{.alpha = 0.5f});

  PixelImage shot = render->ReadPixels();
  EXPECT_COLOUR(shot, glm::vec2(1050, 540), kRed) << "inside the window";
  EXPECT_COLOUR(shot, glm::vec2(1150, 540), kBlack) << "cut at its edge";
  // The green bar spans x 710 to 1010 before clipping. 880 lies in both masks; 990 is in the
  // window but outside the inner mask; 820 is in the inner mask but outside the window.
  EXPECT_COLOUR(shot, glm::vec2(880, 460), (Rgba8{0, 255, 0, 255}));
  EXPECT_COLOUR(shot, glm::vec2(990, 460), kBlue) << "an inner mask clips to the overlap";
  EXPECT_COLOUR(shot, glm::vec2(820, 460), kBlack);
  EXPECT_COLOUR(shot, glm::vec2(560, 540), (Rgba8{128, 0, 0, 255})) << "half faded over black";
}

TEST_F(CanvasDrawingTest, ASpriteShapedMaskClipsToTheSpritesOutline) {
  Canvas& hud = Hud();
  Image& window = MakeImage(hud.object(), "ui/loading_dot", "Window");  // a round dot
  window.rect().SetSizeDelta({300, 300});
  // The dot supplies only the shape and is not drawn itself, so the colours read below come from
  // the red square or from the background.
  window.object().Add<Mask>(Mask::Settings{.showGraphic = false});
  Square(window.object(), Color::Hex(0xFF0000), {300, 300});

  PixelImage shot = render->ReadPixels();
  EXPECT_COLOUR(shot, glm::vec2(960, 540), kRed);
  // The dot's radius is 150. This point is about 198 from the centre and so outside, while the one
  // straight to the left is 140 away and inside. Without the mask the square would paint both red.
  EXPECT_COLOUR(shot, glm::vec2(960 - 140, 540 - 140), kBlack) << "the corner is outside the round shape";
  EXPECT_COLOUR(shot, glm::vec2(960 - 140, 540), kRed);
}

TEST_F(CanvasDrawingTest, AWorldCanvasSortsWithSpritesAndACameraCanvasStandsBeforeItsCamera) {
  Object& cam = scene().Create("Camera");
  cam.SetTag("MainCamera");
  cam.transform().SetPosition({0, 0, -10});
  cam.Add<Camera>(Camera::Settings{.background = Color::Black()});
  auto sprite = [&](const char* layer, Color c, glm::vec2 at) {
    Object& o = scene().Create(layer);
    o.transform().SetPosition({at, 0});
    o.transform().SetLocalScale(5.0f);
    o.Add<SpriteRenderer>(SpriteRenderer::Settings{.spriteRef = plain, .color = c, .sortingLayer = layer});
  };
  sprite("Background", Color::Hex(0x0000FF), {-0.4f, 0});
  sprite("Foreground", Color::Hex(0x00FF00), {0.4f, 0});
  Canvas& sign = MakeCanvas(scene(), "Sign", {.mode = Canvas::Mode::World, .sortingLayer = "Props"});
  // A world canvas is measured in world units, so its 40 units become 0.4 here. That is wide
  // enough to cover both points read below, one over each sprite.
  sign.transform().SetLocalScale(0.01f);
  sign.Get<RectTransform>()->SetSizeDelta({40, 40});
  Square(sign.object(), Color::Hex(0xFF0000), {40, 40});

  PixelImage shot = render->ReadPixels();
  EXPECT_COLOUR(shot, glm::vec2(950, 540), kRed) << "over the background";
  EXPECT_COLOUR(shot, glm::vec2(970, 540), (Rgba8{0, 255, 0, 255})) << "under the foreground";

  Canvas& board = MakeCanvas(scene(), "Board", {.mode = Canvas::Mode::Camera, .sortingLayer = "Effects"});
  // No scaling as for the sign: the square's centre lands at 960 - 600 = 360 in logical pixels.
  Square(board.object(), Color::Hex(0xFFFFFF), {100, 100}, {-600, 0});
  shot = render->ReadPixels();
  EXPECT_COLOUR(shot, glm::vec2(360, 540), (Rgba8{255, 255, 255, 255})) << "in logical pixels, wherever the camera is";
}

TEST_F(CanvasDrawingTest, ALabelDrawsItsTextWithMarkupColours) {
  Canvas& hud = Hud();
  RectTransform& box = MakeRect(hud.object(), "Box");
  box.Place(Anchor::Centre, {0, 0}, glm::vec2(800, 300));
  Label& coins = MakeLabel(box.object(), "<color=#FF0000>12</color>34", {.size = 200});

  PixelImage shot = render->ReadPixels();
  int red = 0, white = 0, whiteOnTheLeft = 0;
  // These are output pixels. x 280 to 680 is the box's full logical width, 560 to 1360, and y 200
  // to 340 is a band round its middle.
  for (int y = 200; y < 340; ++y) {
    for (int x = 280; x < 680; ++x) {
      Rgba8 p = shot.Get(x, y);
      if (Near(p, kRed, 40)) ++red;
      // Output x 480 is the middle of the box. Digits share one width, so "12" and "34" meet there
      // and no white may appear to its left.
      if (Near(p, {255, 255, 255, 255}, 40)) (x < 480 ? whiteOnTheLeft : white)++;
    }
  }
  // Only a minimum is asked for, so the exact shape and smoothing of the glyphs do not matter.
  EXPECT_GT(red, 500);
  EXPECT_GT(white, 500);
  EXPECT_EQ(whiteOnTheLeft, 0) << "the red stretch is the first half";
  EXPECT_EQ(coins.shownSize(), 200.0f);
}

TEST_F(CanvasDrawingTest, LabelsKeepDigitsOneWidthAndShrinkToFit) {
  Canvas& hud = Hud();
  Label& a = MakeLabel(hud.object(), "111", {.size = 60});
  Label& b = MakeLabel(hud.object(), "808", {.size = 60});
  EXPECT_FLOAT_EQ(a.NativeSize().x, b.NativeSize().x);
  EXPECT_GT(a.NativeSize().x, 0.0f);

  RectTransform& slot = MakeRect(hud.object(), "Slot");
  slot.Place(Anchor::Centre, {0, 0}, glm::vec2(120, 80));
  Label& big = MakeLabel(slot.object(), "123456", {.size = 80, .autoSize = true, .minSize = 10});
  // Six digits at size 80 are too wide for 120. The size must land strictly between the two
  // limits, which shows that it was fitted and did not just drop to the minimum.
  EXPECT_LT(big.shownSize(), 80.0f);
  EXPECT_GT(big.shownSize(), 10.0f);
  RectTransform& column = MakeRect(hud.object(), "Column");
  column.Place(Anchor::Centre, {0, 0}, glm::vec2(120, 300));
  Label& wrapped = MakeLabel(column.object(), "12 34 56", {.size = 60, .wrap = true, .autoSize = true});
  EXPECT_EQ(wrapped.shownSize(), 60.0f) << "three short lines fit where one long one would not";
  Label& bold = MakeLabel(hud.object(), "<b>9</b> <size=30>x</size>", {.size = 60});
  // The closing tag never gets its ">", so its characters count as text and make the label wider
  // than three plain digits.
  Label& plainText = MakeLabel(hud.object(), "<b>9</b x", {.size = 60, .markup = true});
  EXPECT_GT(bold.NativeSize().x, 0.0f);
  EXPECT_GT(plainText.NativeSize().x, b.NativeSize().x) << "a tag not closed shows as written";
}

}  // namespace
}  // namespace engine::testing
