/*
 * Converts points between window pixels and the logical screen, flipping y both ways: in a
 * 540-high window (100, 40) becomes (200, 1000).
 */
#include "engine/input/screen_space.h"

namespace engine {

void ScreenSpace::SetWindowSize(int width, int height) {
  // Keeping the old size keeps scale() from dividing by zero.
  if (width < 1 || height < 1) return;
  window = {width, height};
}

glm::vec2 ScreenSpace::ToScreen(glm::vec2 p) const {
  return {p.x * scale(), (static_cast<float>(window.y) - p.y) * scale()};
}

glm::vec2 ScreenSpace::ToWindow(glm::vec2 s) const {
  return {s.x / scale(), static_cast<float>(window.y) - s.y / scale()};
}

}  // namespace engine
