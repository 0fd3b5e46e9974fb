#pragma once
// Text in the world: a name over a stall, a number on a price tag. Sizes are world units.
#include <memory>
#include <string>

#include "engine/render/drawable.h"
#include "engine/render/font.h"

namespace engine {

class TextRenderer : public Drawable {
 public:
  struct Settings {
    std::string text{};
    TextStyle style{.size = 0.5f};
    /// An asset path; empty: the game's font.
    std::string font{};
    std::string sortingLayer = "Default";
    int sortingOrder = 0;
    MaskInteraction maskInteraction = MaskInteraction::None;
  };

  TextRenderer() = default;
  explicit TextRenderer(Settings s);

  const std::string& text() const { return content; }
  void SetText(std::string t) { content = std::move(t); }
  const TextStyle& style() const { return look; }
  void SetStyle(const TextStyle& s) { look = s; }
  /// The laid-out text (made again when the text or style changed).
  const TextLayout& layout() const;

 private:
  bool WorldBounds(Bounds& out) const override;
  void Emit(DrawList& list) const override;

  std::string content;
  TextStyle look{.size = 0.5f};
  std::string fontPath;
  mutable std::shared_ptr<Font> font;
  mutable TextLayout cached;
  mutable std::string cachedText;
  mutable TextStyle cachedStyle;
  mutable bool laidOut = false;
};

}  // namespace engine
