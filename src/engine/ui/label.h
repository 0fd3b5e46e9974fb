#pragma once
// Text on a canvas, mostly numbers: coins, a countdown, a score. It sits in its rectangle by an
// alignment, wraps at spaces if asked, and can shrink to fit. Digits all take the width of the
// widest, so a counter rolling up does not jiggle.
//
// A small fixed markup changes the look of a stretch of text:
//   <color=#RRGGBB>...</color>   <b>...</b>   <size=N>...</size>
// Tags nest; a tag that is not one of these, or not closed properly, is shown as it is written.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/font.h"
#include "engine/ui/graphic.h"

namespace engine {

class Label : public Graphic {
 public:
  struct Settings {
    std::string text{};
    /// The em size in canvas pixels.
    float size = 48.0f;
    Color color = Color::White();
    /// Where the block of text sits in the rectangle (and how its lines line up).
    Anchor align = Anchor::Centre;
    bool wrap = false;
    /// Shrinks the size (not below minSize) until the text fits the rectangle.
    bool autoSize = false;
    float minSize = 12.0f;
    float lineSpacing = 1.0f;
    /// Outline width in canvas pixels; 0: none.
    float outline = 0.0f;
    Color outlineColor = Color::Hex(0x3B2C4A);
    bool markup = true;
    bool tabularDigits = true;
    /// An asset path; empty: the game's font.
    std::string font{};
    /// Text takes no presses unless asked: a number on a button must not steal its press.
    bool raycastTarget = false;
  };

  Label() : Label(Settings{}) {}
  explicit Label(Settings s);
  ~Label() override;

  const std::string& text() const { return config.text; }
  void SetText(std::string text);
  float fontSize() const { return config.size; }
  void SetFontSize(float size);
  const Settings& settings() const { return config; }
  void Set(Settings s);

  /// The size the text was drawn at last (smaller than fontSize when it shrank to fit).
  float shownSize() const;
  /// The text's extent at its size, unwrapped.
  glm::vec2 NativeSize() const override;

 private:
  /// One laid-out stretch of text: the glyphs of one style on one line.
  struct Run;

  void Draw(DrawList& list, Color color) const override;
  const std::vector<Run>& Layout() const;

  Settings config;
  mutable std::shared_ptr<Font> font;
  mutable bool fontLooked = false;
  struct Cache;
  std::unique_ptr<Cache> cache;
};

}  // namespace engine
