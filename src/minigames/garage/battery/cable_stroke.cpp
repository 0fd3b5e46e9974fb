#include "minigames/garage/battery/cable_stroke.h"

#include <vector>

#include "engine/render/line_renderer.h"

namespace garage {

void CableStroke::Redraw() {
  glm::vec3 a = transform().TransformPoint(settings.from);
  glm::vec3 b = settings.to ? settings.to->transform().position() : a + settings.drop;
  std::vector<glm::vec3> path;
  path.reserve(kPoints);
  for (int i = 0; i < kPoints; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(kPoints - 1);
    glm::vec3 p = a + (b - a) * t;
    // A hanging cable leaves its holder straight down and sags most in the middle.
    p.y -= settings.sag * 4.0f * t * (1.0f - t);
    p.z = 0.0f;
    path.push_back(p);
  }
  for (auto& line : settings.lines) {
    if (auto* l = line.get()) {
      l->worldSpace = true;
      l->points = path;
    }
  }
}

}  // namespace garage
