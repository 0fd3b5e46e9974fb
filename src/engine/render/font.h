#pragma once
// Text: a font turned into a glyph atlas of distance fields (sharp at any size, outlines for free)
// and a layout of glyph quads. World text (TextRenderer) and the interface's labels both draw a
// TextLayout through DrawList::AddText.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/color.h"
#include "engine/render/pixel_image.h"

namespace engine {

class Texture;

enum class TextAlign { Left, Center, Right };
/// Where the layout's origin sits on the text block: its top, middle, bottom, or the first baseline.
enum class TextVerticalAlign { Top, Middle, Bottom, Baseline };

struct TextStyle {
  /// The em size, in the units the text is drawn in (logical pixels for labels, world units in the world).
  float size = 48.0f;
  Color color = Color::White();
  TextAlign align = TextAlign::Left;
  TextVerticalAlign vertical = TextVerticalAlign::Top;
  /// Lines wrap at spaces to stay within this width; 0: no wrapping.
  float maxWidth = 0.0f;
  float lineSpacing = 1.0f;
  /// Outline width in the same units as size; 0: none. At most about a fifth of the size.
  float outline = 0.0f;
  Color outlineColor = Color::Hex(0x3B2C4A);
  bool operator==(const TextStyle&) const = default;
};

struct TextLayout {
  struct Glyph {
    /// The quad, in style units around the layout's origin, y up.
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    /// Where its distance field lies in the atlas, in atlas pixels from the bottom left.
    PixelRect atlasRect;
    char32_t codepoint = 0;
    int line = 0;
  };
  std::vector<Glyph> glyphs;
  /// Each line's width.
  std::vector<float> lineWidths;
  /// The text block around the origin.
  glm::vec2 min{0.0f};
  glm::vec2 max{0.0f};
  /// Style units per atlas pixel, and the distance field's reach in atlas pixels.
  float unitsPerTexel = 1.0f;
  float fieldSpread = 1.0f;
  std::shared_ptr<Texture> atlas;

  glm::vec2 size() const { return max - min; }
  int lineCount() const { return static_cast<int>(lineWidths.size()); }
};

class Font {
 public:
  /// Null when the file cannot be read as a font.
  static std::shared_ptr<Font> Load(const std::filesystem::path& path);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  TextLayout Layout(std::string_view utf8, const TextStyle& style);
  /// The distance from one baseline to the next at an em size.
  float LineHeight(float size) const;
  float Ascent(float size) const;
  const std::shared_ptr<Texture>& atlas() const;

  struct Impl;
  explicit Font(std::unique_ptr<Impl> impl);

 private:
  std::unique_ptr<Impl> impl;
};

}  // namespace engine
