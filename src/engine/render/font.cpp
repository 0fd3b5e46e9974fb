/*
 * Rasterises characters as distance fields with FreeType, packs them into one growing atlas and
 * lays text out as quads over it. Layout asks Impl::Glyph for each character, which renders it on
 * first use into `plane`, a copy in memory, and marks that dirty; Flush then uploads the plane to
 * the texture. Glyph rectangles are kept in atlas pixels, not 0..1, so they stay correct when the
 * atlas gets taller. Layout changes this shared cache, so calls on one font must not overlap
 * across threads.
 */
#include "engine/render/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "engine/core/log.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

// Glyphs are rasterised once at this em size; every drawn size scales the same distance field.
constexpr int kRasterSize = 64;
// Reach of the distance field in raster pixels. Load gives it to FreeType and Layout reports it as
// fieldSpread; the two must agree or outlines come out at the wrong width.
constexpr int kSpread = 12;
constexpr int kAtlasWidth = 1024;
// Empty pixels between glyphs, so filtering at one glyph's edge does not pick up its neighbour.
constexpr int kPadding = 2;

// The lead byte gives the length and top bits, and each following byte adds six bits: C3 A9
// becomes 0x03 << 6 | 0x29 = 0xE9. A byte that cannot start a sequence yields U+FFFD and is
// skipped alone.
std::u32string DecodeUtf8(std::string_view s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    auto c = static_cast<unsigned char>(s[i]);
    char32_t cp = 0xFFFD;
    size_t n = 1;
    if (c < 0x80) {
      cp = c;
    } else if ((c >> 5) == 0x6) {
      n = 2;
      cp = c & 0x1F;
    } else if ((c >> 4) == 0xE) {
      n = 3;
      cp = c & 0x0F;
    } else if ((c >> 3) == 0x1E) {
      n = 4;
      cp = c & 0x07;
    }
    if (n > 1) {
      // A sequence cut off by the end of the text becomes a single U+FFFD and uses up the
      // remaining bytes, so no read goes past the end.
      if (i + n > s.size()) {
        cp = 0xFFFD;
        n = s.size() - i;
      } else {
        for (size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
      }
    }
    out.push_back(cp);
    i += n;
  }
  return out;
}

struct GlyphInfo {
  PixelRect rect;  // in the atlas; w == 0 for a glyph with no ink (a space)
  float left = 0;  // from the pen to the bitmap's left edge, raster pixels
  float top = 0;   // from the baseline up to the bitmap's top edge
  float advance = 0;
};

}  // namespace

struct Font::Impl {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  std::map<char32_t, GlyphInfo> glyphs;
  std::vector<uint8_t> plane;  // the atlas, row 0 the bottom row
  int planeHeight = 256;
  // The next free spot and the tallest glyph on the current shelf. Glyphs fill a shelf left to
  // right, and shelves stack upwards.
  int shelfX = kPadding, shelfY = kPadding, shelfHeight = 0;
  std::shared_ptr<Texture> texture = Texture::Channel(kAtlasWidth, 256);
  bool dirty = false;
  float ascent = 0, lineHeight = 0;

  // The face goes first, since closing the library also destroys its faces. Either may be null
  // when Load gave up early.
  ~Impl() {
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }

  // The width is fixed and new rows go at the end of the array, so existing glyphs keep both their
  // bytes and their rectangles.
  void Grow() {
    planeHeight *= 2;
    plane.resize(static_cast<size_t>(kAtlasWidth) * static_cast<size_t>(planeHeight), 0);
  }

  // The returned reference survives later calls, because a std::map does not move its entries on
  // insertion. A character the font lacks maps to index 0, the font's own missing-glyph shape.
  const GlyphInfo& Glyph(char32_t cp) {
    auto it = glyphs.find(cp);
    if (it != glyphs.end()) return it->second;
    GlyphInfo info;
    FT_UInt index = FT_Get_Char_Index(face, cp);
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING) == 0) {
      // FreeType gives advances in 1/64 pixel: 640 means 10 pixels.
      info.advance = static_cast<float>(face->glyph->advance.x) / 64.0f;
      // A space has no outline points, so it keeps its advance and an empty rectangle.
      if (face->glyph->outline.n_points > 0 && FT_Render_Glyph(face->glyph, FT_RENDER_MODE_SDF) == 0) {
        const FT_Bitmap& b = face->glyph->bitmap;
        info.left = static_cast<float>(face->glyph->bitmap_left);
        info.top = static_cast<float>(face->glyph->bitmap_top);
        int w = static_cast<int>(b.width), h = static_cast<int>(b.rows);
        // Opens a new shelf when the glyph and its padding do not fit: at shelfX 980, a width of
        // 50 reaches 1032, past 1024. The new shelf starts above the tallest glyph of the old one.
        if (shelfX + w + kPadding > kAtlasWidth) {
          shelfX = kPadding;
          shelfY += shelfHeight + kPadding;
          shelfHeight = 0;
        }
        while (shelfY + h + kPadding > planeHeight) Grow();
        info.rect = {shelfX, shelfY, w, h};
        for (int r = 0; r < h; ++r) {
          const uint8_t* src = b.buffer + static_cast<ptrdiff_t>(r) * b.pitch;
          // FreeType's bitmap starts at its top row, while the plane starts at the bottom, so rows
          // are written in reverse: with shelfY 2 and h 3, source row 0 lands in row 4 and row 2
          // in row 2.
          uint8_t* dst = plane.data() + static_cast<size_t>(shelfY + h - 1 - r) * kAtlasWidth + static_cast<size_t>(shelfX);
          std::copy_n(src, w, dst);
        }
        shelfX += w + kPadding;
        shelfHeight = std::max(shelfHeight, h);
        dirty = true;
      }
    }
    // Failed glyphs are stored as well, with whatever was filled in, so they are not tried again.
    return glyphs.emplace(cp, info).first->second;
  }

  // Uploads the whole plane, so glyphs added together share one upload.
  void Flush() {
    if (!dirty) return;
    texture->UpdateChannel(kAtlasWidth, planeHeight, plane);
    dirty = false;
  }
};

Font::Font(std::unique_ptr<Impl> i) : impl(std::move(i)) {}
Font::~Font() = default;

// On an early return Impl's destructor releases what was already opened. The spread is set here,
// before any glyph is rendered, so the whole atlas shares one scale.
std::shared_ptr<Font> Font::Load(const std::filesystem::path& path) {
  auto impl = std::make_unique<Impl>();
  if (FT_Init_FreeType(&impl->library) != 0) return nullptr;
  FT_Int spread = kSpread;
  FT_Property_Set(impl->library, "sdf", "spread", &spread);
  if (FT_New_Face(impl->library, path.string().c_str(), 0, &impl->face) != 0) return nullptr;
  FT_Set_Pixel_Sizes(impl->face, 0, kRasterSize);
  impl->ascent = static_cast<float>(impl->face->size->metrics.ascender) / 64.0f;
  impl->lineHeight = static_cast<float>(impl->face->size->metrics.height) / 64.0f;
  impl->plane.assign(static_cast<size_t>(kAtlasWidth) * static_cast<size_t>(impl->planeHeight), 0);
  return std::make_shared<Font>(std::move(impl));
}

float Font::LineHeight(float size) const { return impl->lineHeight * size / kRasterSize; }
float Font::Ascent(float size) const { return impl->ascent * size / kRasterSize; }

// Flushes first, so the caller gets a texture holding all glyphs rendered so far.
const std::shared_ptr<Texture>& Font::atlas() const {
  impl->Flush();
  return impl->texture;
}

TextLayout Font::Layout(std::string_view utf8, const TextStyle& style) {
  const float scale = style.size / kRasterSize;
  const float lineStep = LineHeight(style.size) * style.lineSpacing;
  std::u32string text = DecodeUtf8(utf8);

  // Break into lines: at newlines, and at spaces (or inside a word too long for a line) when wrapping.
  struct Line {
    size_t begin, end;
  };
  std::vector<Line> lines;
  auto advance = [&](char32_t c) { return impl->Glyph(c).advance * scale; };
  size_t start = 0;
  // The <= lets empty text and the end after a final newline produce an empty line: "a\n" gives
  // two lines. `lines` thus has at least one entry, which the size() - 1 below relies on.
  while (start <= text.size()) {
    size_t end = text.find(U'\n', start);
    if (end == std::u32string::npos) end = text.size();
    size_t lineBegin = start;
    float width = 0;
    size_t lastSpace = std::u32string::npos;
    for (size_t i = start; i < end; ++i) {
      float a = advance(text[i]);
      // Spaces do not trigger a wrap, and a line takes at least one character however narrow the
      // limit, so the loop keeps advancing.
      if (style.maxWidth > 0 && text[i] != U' ' && width + a > style.maxWidth && i > lineBegin) {
        size_t cut = lastSpace != std::u32string::npos ? lastSpace : i;
        lines.push_back({lineBegin, cut});
        lineBegin = lastSpace != std::u32string::npos ? lastSpace + 1 : i;
        lastSpace = std::u32string::npos;
        width = 0;
        // The characters after the cut move to the new line and are measured again, up to and
        // including i. With 10-unit characters and a limit of 50, "aa bbb" breaks at the last b:
        // the first line is "aa", the space is dropped and width restarts at 30.
        for (size_t k = lineBegin; k <= i; ++k) width += advance(text[k]);
        continue;
      }
      if (text[i] == U' ') lastSpace = i;
      width += a;
    }
    lines.push_back({lineBegin, end});
    start = end + 1;
  }

  TextLayout out;
  out.unitsPerTexel = scale;
  out.fieldSpread = kSpread;
  // Line spacing counts between lines but not after the last: three lines of height 10 at spacing
  // 1.5 take 2 * 15 + 10 = 40.
  const float blockHeight = lineStep * static_cast<float>(lines.size() - 1) + LineHeight(style.size);
  const float ascent = Ascent(style.size);
  float top = 0;
  switch (style.vertical) {
    case TextVerticalAlign::Top: top = 0; break;
    case TextVerticalAlign::Middle: top = blockHeight * 0.5f; break;
    case TextVerticalAlign::Bottom: top = blockHeight; break;
    case TextVerticalAlign::Baseline: top = ascent; break;
  }
  float minX = 0, maxX = 0;
  bool anyLine = false;
  for (size_t li = 0; li < lines.size(); ++li) {
    const Line& line = lines[li];
    size_t last = line.end;
    while (last > line.begin && text[last - 1] == U' ') --last;  // trailing spaces do not count
    float width = 0;
    for (size_t i = line.begin; i < last; ++i) width += advance(text[i]);
    float x = style.align == TextAlign::Left ? 0 : style.align == TextAlign::Center ? -width * 0.5f : -width;
    float baseline = top - ascent - lineStep * static_cast<float>(li);
    out.lineWidths.push_back(width);
    // The first line sets the range outright, so the initial zeros do not widen it.
    minX = anyLine ? std::min(minX, x) : x;
    maxX = anyLine ? std::max(maxX, x + width) : x + width;
    anyLine = true;
    for (size_t i = line.begin; i < last; ++i) {
      const GlyphInfo& g = impl->Glyph(text[i]);
      if (g.rect.w > 0) {
        TextLayout::Glyph q;
        // `top` is measured up from the baseline, so taking off the bitmap's height gives its
        // lower edge. The bitmap includes the field's margin, which makes the quad larger than the
        // visible ink.
        q.min = {x + g.left * scale, baseline + (g.top - static_cast<float>(g.rect.h)) * scale};
        q.max = q.min + glm::vec2(g.rect.w, g.rect.h) * scale;
        q.atlasRect = g.rect;
        q.codepoint = text[i];
        q.line = static_cast<int>(li);
        out.glyphs.push_back(q);
      }
      x += g.advance * scale;
    }
  }
  out.min = {minX, top - blockHeight};
  out.max = {maxX, top};
  // Glyphs first seen in this layout must reach the texture before the layout is drawn.
  impl->Flush();
  out.atlas = impl->texture;
  return out;
}

}  // namespace engine
