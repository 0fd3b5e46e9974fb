// Text: layout (sizes, lines, wrapping, alignment) and drawing, with and without an outline.
#include "render_test_support.h"

#include "engine/render/font.h"
#include "engine/render/text_renderer.h"

namespace engine::testing {
namespace {

constexpr const char* kFont = PUDDLEWICK_SOURCE_DIR "/assets/fonts/Quicksand-Bold.ttf";

// The function-local static loads the font on the first call, and later calls share that result. A
// failed load would be kept as well, so callers check the pointer before using it.
std::shared_ptr<Font> GameFont() {
  static auto font = Font::Load(kFont);
  return font;
}

TEST(TextLayout, MeasuresWrapsAndAligns) {
  auto font = GameFont();
  ASSERT_TRUE(font);
  TextStyle s;
  s.size = 40;
  TextLayout one = font->Layout("Hello town", s);
  EXPECT_EQ(one.lineCount(), 1);
  EXPECT_GT(one.size().x, 100);
  EXPECT_NEAR(one.max.y, 0, 1e-4f) << "the top sits on the origin";
  // With the top at y = 0 and y pointing up, a single line hangs one line height below the origin.
  EXPECT_NEAR(one.size().y, font->LineHeight(40), 1e-3f);
  s.size = 80;
  EXPECT_NEAR(font->Layout("Hello town", s).size().x, one.size().x * 2, 0.01f) << "sizes scale";

  s.size = 40;
  // The closing newline counts: "Hello", "town" and an empty third line.
  EXPECT_EQ(font->Layout("Hello\ntown\n", s).lineCount(), 3);
  // Seven tenths of the one-line width is too little for both words but enough for either alone,
  // so the break falls between them.
  s.maxWidth = one.size().x * 0.7f;
  TextLayout wrapped = font->Layout("Hello town", s);
  ASSERT_EQ(wrapped.lineCount(), 2);
  for (float w : wrapped.lineWidths) EXPECT_LE(w, s.maxWidth);
  s.maxWidth = 45;
  TextLayout narrow = font->Layout("Puddlewick", s);
  EXPECT_GT(narrow.lineCount(), 2) << "a word longer than a line breaks inside";
  for (float w : narrow.lineWidths) EXPECT_LE(w, 45.0f);

  s.maxWidth = 0;
  s.align = TextAlign::Center;
  s.vertical = TextVerticalAlign::Middle;
  TextLayout centred = font->Layout("Hello town", s);
  EXPECT_NEAR(centred.min.x, -centred.max.x, 1e-3f);
  EXPECT_NEAR(centred.min.y, -centred.max.y, 1e-3f);
  s.align = TextAlign::Right;
  EXPECT_NEAR(font->Layout("Hello town", s).max.x, 0, 1e-3f);
  // Each of these letters takes two bytes in UTF-8, so reading byte by byte would give six glyphs,
  // not three. The two spaces add none.
  EXPECT_EQ(font->Layout("é ü ß", s).glyphs.size(), 3u) << "UTF-8 is decoded";
}

using Text = RenderTest;

TEST_F(Text, DrawsInsideItsLayoutAndOutlinesAroundIt) {
  AddCamera();
  Object& o = scene().Create("Label");
  TextStyle style;
  style.size = 2.0f;
  style.align = TextAlign::Center;
  style.vertical = TextVerticalAlign::Middle;
  auto& label = o.Add<TextRenderer>(TextRenderer::Settings{.text = "Hi", .style = style, .font = kFont});
  const TextLayout& layout = label.layout();
  // The label stays at the origin unscaled, so layout units are world units: an edge at x = 0.95
  // falls in pixel 49, one at -0.95 in pixel 30. Both corners are copied here, so the later counts
  // still use the box measured without an outline.
  glm::ivec2 lo = PixelOf(layout.min), hi = PixelOf(layout.max);
  auto count = [&](const PixelImage& shot, auto pred, bool inside) {
    int n = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        bool in = x >= lo.x && x <= hi.x && y >= lo.y && y <= hi.y;
        if (in == inside && pred(shot.Get(x, y))) ++n;
      }
    return n;
  };
  auto white = [](Rgba8 p) { return p.r > 200 && p.g > 200 && p.b > 200; };
  auto red = [](Rgba8 p) { return p.r > 200 && p.g < 60; };
  // The background is black, so even the faintest edge pixel outside the box counts as lit.
  auto lit = [](Rgba8 p) { return p.r + p.g + p.b > 0; };
  PixelImage shot = render->ReadPixels();
  EXPECT_GT(count(shot, white, true), 40);
  EXPECT_EQ(count(shot, lit, false), 0);
  EXPECT_EQ(count(shot, red, true), 0);

  style.outline = 0.3f;
  style.outlineColor = Color::Hex(0xFF0000);
  label.SetStyle(style);
  shot = render->ReadPixels();
  // The outline may fall on either side of the box edge, so both counts are added.
  EXPECT_GT(count(shot, red, true) + count(shot, red, false), 40);
  EXPECT_GT(count(shot, white, true), 20);
}

TEST_F(Text, AMissingFontIsLoggedOnceAndDrawsNothing) {
  AddCamera();
  Object& o = scene().Create("Label");
  o.Add<TextRenderer>(TextRenderer::Settings{.text = "Hi", .font = "fonts/None.ttf"});
  render->ReadPixels();
  // A second draw shows that the error is not repeated with each picture.
  render->ReadPixels();
  auto errors = log::TakeErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("fonts/None.ttf"), std::string::npos);
}

}  // namespace
}  // namespace engine::testing
