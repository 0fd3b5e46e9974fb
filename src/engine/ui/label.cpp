/*
 * Turns a label's UTF-8 text into positioned glyph runs and adds them to a draw list. The text is
 * decoded to code points, markup becomes a style on each character, Measure breaks the characters
 * into lines, and Layout cuts those lines into runs placed in the label's rectangle. Setters store
 * values and leave stale runs alone: the next Layout call compares its inputs with the cached ones
 * and rebuilds on a difference. Glyph advances sit in one table per font shared by all labels,
 * which keeps repeated measuring cheap.
 */
#include "engine/ui/label.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <unordered_map>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/asset_store.h"

namespace engine {
namespace {

// Advances are measured once at this size and scaled: glyphs are laid out unhinted.
constexpr float kMeasureSize = 64.0f;
// How much a bold stretch thickens, as a share of its size.
constexpr float kBoldWeight = 0.035f;

// The lead byte gives the length and the first bits, and each following byte adds six more: C3 A9
// starts as 3 and becomes 3 * 64 + 0x29 = 0xE9. A byte that cannot lead becomes U+FFFD on its own;
// a sequence cut off by the end of the string becomes one U+FFFD and ends the decoding.
std::u32string Decode(std::string_view s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    auto c = static_cast<unsigned char>(s[i]);
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    char32_t cp = n == 1 ? (c < 0x80 ? c : 0xFFFD) : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
    if (i + n > s.size()) {
      out.push_back(0xFFFD);
      break;
    }
    for (size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back(cp);
    i += n;
  }
  return out;
}

std::string Encode(std::u32string_view s) {
  std::string out;
  for (char32_t c : s) {
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (c >> 18)));
      out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

// Advances at kMeasureSize, per font, learnt from the font's own layout.
float Advance(const std::shared_ptr<Font>& font, char32_t c) {
  struct Table {
    std::weak_ptr<Font> owner;
    std::unordered_map<char32_t, float> advances;
  };
  static std::map<const Font*, Table> tables;
  Table& t = tables[font.get()];
  if (t.owner.lock() != font) {
    // A new font where a freed one lived: nothing learnt about that one holds.
    t.owner = font;
    t.advances.clear();
  }
  auto it = t.advances.find(c);
  if (it != t.advances.end()) return it->second;
  TextStyle style{.size = kMeasureSize};
  auto width = [&](std::u32string_view s) {
    TextLayout l = font->Layout(Encode(s), style);
    return l.lineWidths.empty() ? 0.0f : l.lineWidths.front();
  };
  // A line's width leaves out trailing spaces, so a space is measured in front of a letter.
  float a = c == U' ' ? width(U" x") - width(U"x") : width(std::u32string(1, c));
  t.advances.emplace(c, a);
  return a;
}

struct Style {
  std::optional<Color> color;
  bool bold = false;
  std::optional<float> size;  // an absolute size, at the label's own size
};

struct Char {
  char32_t c;
  Style style;
};

// Accepts exactly # and six hex digits in either case; for anything else it returns empty and
// Parse leaves the tag in the text.
std::optional<Color> ParseColour(std::u32string_view v) {
  if (v.size() != 7 || v[0] != U'#') return {};
  uint32_t rgb = 0;
  for (size_t i = 1; i < 7; ++i) {
    char32_t h = v[i];
    int d = h >= U'0' && h <= U'9' ? int(h - U'0') : h >= U'a' && h <= U'f' ? int(h - U'a') + 10 : h >= U'A' && h <= U'F' ? int(h - U'A') + 10 : -1;
    if (d < 0) return {};
    rgb = rgb * 16 + static_cast<uint32_t>(d);
  }
  return Color::Hex(rgb);
}

std::optional<float> ParseSize(std::u32string_view v) {
  if (v.empty() || v.size() > 4) return {};
  float n = 0;
  for (char32_t c : v) {
    if (!IsDigit(c)) return {};
    n = n * 10 + static_cast<float>(c - U'0');
  }
  if (n <= 0) return {};
  return n;
}

// Reads the markup. A tag only counts when it is one of ours and is closed in order; anything
// else stays in the text as written.
std::vector<Char> Parse(const std::u32string& text, bool markup) {
  std::vector<Char> out;
  if (!markup) {
    for (char32_t c : text) out.push_back({c, {}});
    return out;
  }
  enum class Tag { Colour, Bold, Size };
  struct Open {
    Tag tag;
    Style before;
    size_t at;  // where its text starts in `out`
    size_t source;  // where the tag started in the text
  };
  std::vector<Open> open;
  Style now;
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == U'<') {
      size_t close = text.find(U'>', i);
      if (close != std::u32string::npos) {
        std::u32string_view tag(text.data() + i + 1, close - i - 1);
        bool taken = false;
        if (tag == U"b") {
          open.push_back({Tag::Bold, now, out.size(), i});
          now.bold = true;
          taken = true;
        } else if (tag.starts_with(U"color=")) {
          if (auto c = ParseColour(tag.substr(6))) {
            open.push_back({Tag::Colour, now, out.size(), i});
            now.color = c;
            taken = true;
          }
        } else if (tag.starts_with(U"size=")) {
          if (auto s = ParseSize(tag.substr(5))) {
            open.push_back({Tag::Size, now, out.size(), i});
            now.size = s;
            taken = true;
          }
        } else if (!open.empty() && ((tag == U"/b" && open.back().tag == Tag::Bold) ||
                                     (tag == U"/color" && open.back().tag == Tag::Colour) ||
                                     (tag == U"/size" && open.back().tag == Tag::Size))) {
          // Only the innermost open tag can be closed, so restoring its saved style undoes exactly
          // that tag. A bold end tag met while a size tag is innermost stays in the text.
          now = open.back().before;
          open.pop_back();
          taken = true;
        }
        if (taken) {
          i = close + 1;
          continue;
        }
      }
    }
    out.push_back({text[i], now});
    ++i;
  }
  // Tags never closed: shown as written, their text in the style from before them.
  while (!open.empty()) {
    // Innermost first: its text starts latest in out, so putting the tag back there does not shift
    // the starts saved for outer tags. For a, an unclosed bold tag and c, out holds a and a bold c
    // with at = 1; it is cut to a, the three tag characters are added, and c follows without bold.
    Open o = open.back();
    open.pop_back();
    std::vector<Char> rest(out.begin() + static_cast<std::ptrdiff_t>(o.at), out.end());
    out.resize(o.at);
    size_t tagEnd = text.find(U'>', o.source);
    for (size_t k = o.source; k <= tagEnd; ++k) out.push_back({text[k], o.before});
    for (Char& c : rest) {
      if (o.tag == Tag::Bold) c.style.bold = o.before.bold;
      if (o.tag == Tag::Colour) c.style.color = o.before.color;
      if (o.tag == Tag::Size) c.style.size = o.before.size;
      out.push_back(c);
    }
  }
  return out;
}

struct Line {
  size_t begin = 0, end = 0;  // into the chars, end exclusive, trailing spaces cut
  float width = 0;
  float height = 0;  // line step
  float ascent = 0;
  float lastHeight = 0;  // the line's own height, without spacing
};

}  // namespace

struct Label::Run {
  TextLayout layout;
  glm::vec2 offset{0.0f};
  std::optional<Color> color;
  bool bold = false;
  float size = 0;
};

// What the runs were built from, and the runs. The starting rectSize of -1 matches no rectangle of
// nonnegative size, so the first Layout with a font builds. Colour and outline are not compared in
// Layout because they are applied in Draw.
struct Label::Cache {
  std::string text;
  Settings look;
  glm::vec2 rectSize{-1.0f};
  float shown = 0;
  std::vector<Run> runs;
  glm::vec2 native{0.0f};
  bool nativeKnown = false;
};

namespace {

struct Measured {
  std::vector<Line> lines;
  std::vector<float> advances;  // per char
  glm::vec2 size{0.0f};
};

// The base passed in is already shrunk, a markup size is not: with size 48 shrunk to 24 the scale
// is 0.5, and a tag size of 60 comes out as 30.
float SizeOf(const Style& s, float base, float scale) { return s.size ? *s.size * scale : base; }

// Breaks the characters into lines and sums up the block. A wrapWidth of zero turns wrapping off
// and leaves newlines as the only breaks. Even empty text gives one line, so an empty label still
// measures one line high.
Measured Measure(const std::shared_ptr<Font>& font, const std::vector<Char>& chars, float base, float scale, float lineSpacing, bool tabular,
                 float wrapWidth) {
  Measured m;
  float digit = 0;
  if (tabular) {
    for (char32_t d = U'0'; d <= U'9'; ++d) digit = std::max(digit, Advance(font, d));
  }
  m.advances.resize(chars.size());
  for (size_t i = 0; i < chars.size(); ++i) {
    char32_t c = chars[i].c;
    float unit = c == U'\n' ? 0.0f : (tabular && IsDigit(c) ? digit : Advance(font, c));
    m.advances[i] = unit * SizeOf(chars[i].style, base, scale) / kMeasureSize;
  }
  auto finish = [&](size_t begin, size_t end) {
    Line l;
    l.begin = begin;
    size_t last = end;
    while (last > begin && chars[last - 1].c == U' ') --last;
    l.end = last;
    float biggest = 0;
    for (size_t k = begin; k < last; ++k) {
      l.width += m.advances[k];
      biggest = std::max(biggest, SizeOf(chars[k].style, base, scale));
    }
    if (biggest == 0) biggest = base;
    l.lastHeight = font->LineHeight(biggest);
    l.height = l.lastHeight * lineSpacing;
    l.ascent = font->Ascent(biggest);
    m.lines.push_back(l);
  };
  size_t lineBegin = 0;
  float width = 0;
  std::optional<size_t> lastSpace;
  for (size_t i = 0; i < chars.size(); ++i) {
    char32_t c = chars[i].c;
    if (c == U'\n') {
      finish(lineBegin, i);
      lineBegin = i + 1;
      width = 0;
      lastSpace.reset();
      continue;
    }
    // A space never triggers a break; it hangs over the edge and finish trims it. The lineBegin
    // test forbids a break before a line's first character, so a width smaller than one glyph
    // still moves on. With advances of 10 and a wrap width of 35, ab cd reaches 40 at the c,
    // breaks at the space and starts the next line with c.
    if (wrapWidth > 0 && c != U' ' && width + m.advances[i] > wrapWidth && i > lineBegin) {
      // With no space to break at, the word itself is split before this character; otherwise the
      // space belongs to neither line.
      size_t cut = lastSpace ? *lastSpace : i;
      finish(lineBegin, cut);
      lineBegin = lastSpace ? *lastSpace + 1 : i;
      lastSpace.reset();
      width = 0;
      for (size_t k = lineBegin; k < i; ++k) width += m.advances[k];
    }
    if (c == U' ') lastSpace = i;
    width += m.advances[i];
  }
  finish(lineBegin, chars.size());
  for (size_t i = 0; i < m.lines.size(); ++i) {
    m.size.x = std::max(m.size.x, m.lines[i].width);
    // Line spacing lies between lines, so the last one counts its bare height: two lines of 50 at
    // spacing 1.2 give 60 + 50 = 110.
    m.size.y += i + 1 < m.lines.size() ? m.lines[i].height : m.lines[i].lastHeight;
  }
  return m;
}

}  // namespace

// The base is built first and reads s before it is moved into config. The cache exists from here
// on because Layout dereferences it unchecked.
Label::Label(Settings s) : Graphic(s.color, s.raycastTarget, false), config(std::move(s)), cache(std::make_unique<Cache>()) {}
// Defined here, where Cache is a complete type, as the unique_ptr needs to delete it.
Label::~Label() = default;

void Label::SetText(std::string text) { config.text = std::move(text); }

void Label::SetFontSize(float size) { config.size = size; }

void Label::Set(Settings s) {
  config = std::move(s);
  SetColor(config.color);
  SetRaycastTarget(config.raycastTarget);
}

float Label::shownSize() const {
  Layout();
  return cache->shown;
}

glm::vec2 Label::NativeSize() const {
  if (!fontLooked) {
    fontLooked = true;
    font = Assets().LoadFont(config.font.empty() ? kDefaultFont : std::string_view(config.font));
  }
  if (!font) return {0.0f, 0.0f};
  auto chars = Parse(Decode(config.text), config.markup);
  return Measure(font, chars, config.size, 1.0f, config.lineSpacing, config.tabularDigits, 0.0f).size;
}

// Returns the cached runs, rebuilding them when the text, the rectangle's size or a layout setting
// differs. The reference points into the cache, so its contents change with the next rebuild.
const std::vector<Label::Run>& Label::Layout() const {
  if (!fontLooked) {
    fontLooked = true;
    font = Assets().LoadFont(config.font.empty() ? kDefaultFont : std::string_view(config.font));
  }
  Rect r = rect().rect();
  Cache& c = *cache;
  const Settings& s = config;
  const Settings& k = c.look;
  bool same = c.text == s.text && c.rectSize == r.size && k.size == s.size && k.align == s.align && k.wrap == s.wrap &&
              k.autoSize == s.autoSize && k.minSize == s.minSize && k.lineSpacing == s.lineSpacing && k.markup == s.markup &&
              k.tabularDigits == s.tabularDigits && k.font == s.font;
  if (same || !font) return c.runs;
  c.text = s.text;
  c.look = s;
  c.rectSize = r.size;
  c.runs.clear();

  std::vector<Char> chars = Parse(Decode(s.text), s.markup);
  float wrapWidth = s.wrap ? r.size.x : 0.0f;
  float shown = s.size;
  Measured m = Measure(font, chars, shown, 1.0f, s.lineSpacing, s.tabularDigits, wrapWidth);
  if (s.autoSize && (m.size.x > r.size.x + 1e-3f || m.size.y > r.size.y + 1e-3f)) {
    // The largest size that fits, to a tenth of a pixel.
    float lo = std::min(s.minSize, s.size), hi = s.size;
    // Bisection: hi is known not to fit and lo is the best size so far. From 12 to 48 the gap of
    // 36 drops below 0.1 after nine halvings. The minimum itself is never tried: if nothing larger
    // fits, the text is shown at it and may overflow. Tag sizes shrink by the same factor.
    for (int step = 0; step < 24 && hi - lo > 0.1f; ++step) {
      float mid = (lo + hi) * 0.5f;
      Measured t = Measure(font, chars, mid, mid / s.size, s.lineSpacing, s.tabularDigits, wrapWidth);
      bool fits = t.size.x <= r.size.x + 1e-3f && t.size.y <= r.size.y + 1e-3f;
      (fits ? lo : hi) = mid;
    }
    shown = lo;
    // The last size tried may be one that failed, so the lines are measured again at the size
    // kept.
    m = Measure(font, chars, shown, shown / s.size, s.lineSpacing, s.tabularDigits, wrapWidth);
  }
  c.shown = shown;
  const float scale = shown / s.size;

  glm::vec2 align = AnchorPoint(s.align);
  // Y grows upwards and top is the upper edge of the block. In a rectangle from 0 to 100 with a
  // block 40 high, a vertical alignment of 0.5 gives 50 + 20 = 70, so the text covers 30 to 70.
  float top = r.min.y + r.size.y * align.y + m.size.y * (1.0f - align.y);
  float digit = 0;
  if (s.tabularDigits) {
    for (char32_t d = U'0'; d <= U'9'; ++d) digit = std::max(digit, Advance(font, d));
  }
  for (const Line& line : m.lines) {
    float baseline = top - line.ascent;
    float x = r.min.x + (r.size.x - line.width) * align.x;
    size_t i = line.begin;
    while (i < line.end) {
      const Style& st = chars[i].style;
      float size = SizeOf(st, shown, scale);
      // A run: one style, and each digit on its own when digits keep one width.
      size_t j = i + 1;
      // A digit on its own can be centred in the shared width; inside a longer run the font's own
      // spacing would apply and columns of digits would drift.
      bool lone = s.tabularDigits && IsDigit(chars[i].c);
      if (!lone) {
        while (j < line.end && chars[j].style.color == st.color && chars[j].style.bold == st.bold &&
               chars[j].style.size == st.size && !(s.tabularDigits && IsDigit(chars[j].c))) {
          ++j;
        }
      }
      std::u32string text;
      float width = 0;
      for (size_t k2 = i; k2 < j; ++k2) {
        text.push_back(chars[k2].c);
        width += m.advances[k2];
      }
      Run run;
      run.color = st.color;
      run.bold = st.bold;
      run.size = size;
      run.layout = font->Layout(Encode(text), TextStyle{.size = size, .vertical = TextVerticalAlign::Baseline});
      run.offset = {x, baseline};
      // The cell is as wide as the widest digit: in a cell of 30, a 1 that is 20 wide moves right
      // by 5.
      if (lone) run.offset.x += (width - Advance(font, chars[i].c) * size / kMeasureSize) * 0.5f;
      // x moves on before a run without glyphs is dropped, so blank stretches still take their
      // room.
      x += width;
      if (!run.layout.glyphs.empty()) c.runs.push_back(std::move(run));
      i = j;
    }
    top -= line.height;
  }
  return c.runs;
}

void Label::Draw(DrawList& list, Color color) const {
  const auto& runs = Layout();
  if (runs.empty()) return;
  const glm::mat4& m = transform().localToWorld();
  const Settings& s = config;
  auto colourOf = [&](const Run& run) {
    // A markup colour replaces the label's but takes its alpha, so fading the label fades every
    // stretch alike.
    Color c = run.color ? run.color->WithAlpha(color.a) : color;
    return c;
  };
  // Outlines first, all of them, so one glyph's outline never covers its neighbour.
  if (s.outline > 0.0f) {
    Color oc = s.outlineColor.WithAlpha(s.outlineColor.a * color.a);
    for (const Run& run : runs) {
      // The outline follows the run's size: 4 at size 48 becomes 2 for a run shown at 24. Bold
      // adds its own thickening, 0.84 there, since the bold fill drawn later would otherwise cover
      // part of the outline.
      float width = s.outline * run.size / s.size + (run.bold ? run.size * kBoldWeight : 0.0f);
      TextStyle st{.size = run.size, .color = oc, .outline = width, .outlineColor = oc};
      list.AddText(run.layout, glm::translate(m, glm::vec3(run.offset, 0.0f)), st);
    }
  }
  for (const Run& run : runs) {
    Color fill = colourOf(run);
    TextStyle st{.size = run.size, .color = fill};
    if (run.bold) {
      st.outline = run.size * kBoldWeight;
      st.outlineColor = fill;
    }
    list.AddText(run.layout, glm::translate(m, glm::vec3(run.offset, 0.0f)), st);
  }
}

}  // namespace engine
