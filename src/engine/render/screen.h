#pragma once
// The logical screen: 1080 pixels high, y up, (0,0) at the bottom left, as wide as the output's
// aspect makes it. Every aspect from 4:3 to 21:9 fills the output exactly. A wider output keeps
// the 21:9 screen and shows bars at the sides; a narrower one keeps 4:3 with bars above and below.
// Nothing is ever stretched: one logical pixel is the same size across and up.
//
// Window pixels count from the top left, y down, as a screenshot and the pointer do.
#include <glm/glm.hpp>

namespace engine {

inline constexpr float kScreenHeight = 1080.0f;
inline constexpr float kNarrowestAspect = 4.0f / 3.0f;
inline constexpr float kWidestAspect = 21.0f / 9.0f;

struct ScreenLayout {
  /// Pixels of what the screen is drawn into (the window's drawable area or the off-screen picture).
  glm::ivec2 output{1920, 1080};
  /// The logical screen's size.
  glm::vec2 logical{1920.0f, kScreenHeight};
  /// Where the logical screen lies in the output, in output pixels from the bottom left: x, y, w, h.
  glm::ivec4 area{0, 0, 1920, 1080};
  /// Output pixels per logical pixel.
  float scale = 1.0f;

  static ScreenLayout For(glm::ivec2 output);

  glm::vec2 WindowToScreen(glm::vec2 window) const;
  glm::vec2 ScreenToWindow(glm::vec2 screen) const;
  /// False for a point on a bar.
  bool OnScreen(glm::vec2 window) const;
};

namespace Screen {
const ScreenLayout& layout();
/// Set by the render system (and whoever learns of a window resize).
void SetOutputSize(glm::ivec2 output);
inline float width() { return layout().logical.x; }
inline float height() { return layout().logical.y; }
inline glm::vec2 size() { return layout().logical; }
inline glm::vec2 WindowToScreen(glm::vec2 window) { return layout().WindowToScreen(window); }
inline glm::vec2 ScreenToWindow(glm::vec2 screen) { return layout().ScreenToWindow(screen); }
}  // namespace Screen

}  // namespace engine
