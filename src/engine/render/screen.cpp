/*
 * Fits the logical screen into an output size and converts points between it and window pixels.
 * One current layout is shared: SetOutputSize() replaces it whole, and layout() gives a reference,
 * so a held reference sees the new values.
 */
#include "engine/render/screen.h"

#include <algorithm>
#include <cmath>

namespace engine {

ScreenLayout ScreenLayout::For(glm::ivec2 output) {
  ScreenLayout l;
  // A 0x0 output counts as 1x1, which keeps the divisions below valid.
  output = glm::max(output, glm::ivec2(1));
  l.output = output;
  float aspect = static_cast<float>(output.x) / static_cast<float>(output.y);
  if (aspect > kWidestAspect) {
    // Height sets the scale: 3840x1080 gives a 2520 wide screen starting at x 660.
    l.scale = static_cast<float>(output.y) / kScreenHeight;
    l.logical = {kScreenHeight * kWidestAspect, kScreenHeight};
    int w = std::min(output.x, static_cast<int>(std::lround(l.logical.x * l.scale)));
    l.area = {(output.x - w) / 2, 0, w, output.y};
  } else if (aspect < kNarrowestAspect) {
    l.logical = {kScreenHeight * kNarrowestAspect, kScreenHeight};
    // Width sets the scale: 1080x1920 gives 1080 / 1440 = 0.75, an area 810 high starting at y
    // 555.
    l.scale = static_cast<float>(output.x) / l.logical.x;
    int h = std::min(output.y, static_cast<int>(std::lround(kScreenHeight * l.scale)));
    l.area = {0, (output.y - h) / 2, output.x, h};
  } else {
    l.scale = static_cast<float>(output.y) / kScreenHeight;
    l.logical = {kScreenHeight * aspect, kScreenHeight};
    l.area = {0, 0, output.x, output.y};
  }
  return l;
}

glm::vec2 ScreenLayout::WindowToScreen(glm::vec2 window) const {
  // Window y runs down and the area's y runs up, so y is flipped before the bar is taken off.
  float fromBottom = static_cast<float>(output.y) - window.y;
  return {(window.x - static_cast<float>(area.x)) / scale, (fromBottom - static_cast<float>(area.y)) / scale};
}

glm::vec2 ScreenLayout::ScreenToWindow(glm::vec2 screen) const {
  float fromBottom = screen.y * scale + static_cast<float>(area.y);
  return {screen.x * scale + static_cast<float>(area.x), static_cast<float>(output.y) - fromBottom};
}

bool ScreenLayout::OnScreen(glm::vec2 window) const {
  // The edges themselves count as on the screen.
  glm::vec2 s = WindowToScreen(window);
  return s.x >= 0.0f && s.y >= 0.0f && s.x <= logical.x && s.y <= logical.y;
}

namespace Screen {
namespace {
ScreenLayout current = ScreenLayout::For({1920, 1080});
}
const ScreenLayout& layout() { return current; }
void SetOutputSize(glm::ivec2 output) { current = ScreenLayout::For(output); }
}  // namespace Screen

}  // namespace engine
