#pragma once
// The logical screen the game is laid out on: 1080 pixels high, y up, origin at the bottom left,
// as wide as the window's aspect makes it. Pointer thresholds are in these pixels, so the size of
// the window never changes the play. Window pixels are counted from the top left, as in a screenshot.
#include <glm/glm.hpp>

namespace engine {

class ScreenSpace {
 public:
  static constexpr float kHeight = 1080.0f;

  /// Ignores sizes below one pixel (a minimised window reports 0).
  void SetWindowSize(int width, int height);
  glm::ivec2 windowSize() const { return window; }

  /// The logical screen's width for this window: 1080 times the aspect.
  float width() const { return static_cast<float>(window.x) * scale(); }
  glm::vec2 size() const { return {width(), kHeight}; }

  glm::vec2 ToScreen(glm::vec2 windowPixels) const;
  glm::vec2 ToWindow(glm::vec2 screenPoint) const;
  /// A length on the logical screen measured in window pixels.
  glm::vec2 SizeToWindow(glm::vec2 screenSize) const { return screenSize / scale(); }

 private:
  float scale() const { return kHeight / static_cast<float>(window.y); }

  glm::ivec2 window{1920, 1080};
};

}  // namespace engine
