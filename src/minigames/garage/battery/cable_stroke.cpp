/*
 * Samples a sagging curve between the holder and the far end, then draws it both ways from the
 * same points: each piece is stretched from one point to the next, and the lines take the whole
 * path.
 */
#include "minigames/garage/battery/cable_stroke.h"

#include <cmath>
#include <vector>

#include <glm/trigonometric.hpp>

#include "engine/render/line_renderer.h"

namespace garage {

void CableStroke::Redraw() {
  glm::vec3 a = transform().TransformPoint(settings.from);
  glm::vec3 b = settings.to ? settings.to->transform().position() : a + settings.drop;
  std::vector<glm::vec3> path;
  path.reserve(kPoints);
  // One point more than there are pieces: four pieces get t = 0, 0.25, 0.5, 0.75 and 1. There are
  // at least two points either way, so points - 1 is never zero.
  const int points = settings.pieces.empty() ? kPoints : static_cast<int>(settings.pieces.size()) + 1;
  for (int i = 0; i < points; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(points - 1);
    glm::vec3 p = a + (b - a) * t;
    // A hanging cable leaves its holder straight down and sags most in the middle.
    p.y -= settings.sag * 4.0f * t * (1.0f - t);
    p.z = 0.0f;
    path.push_back(p);
  }
  for (size_t i = 0; i < settings.pieces.size(); ++i) {
    engine::Object* piece = &*settings.pieces[i];
    glm::vec3 span = path[i + 1] - path[i];
    piece->transform().SetPosition(path[i]);
    piece->transform().SetLocalAngle(glm::degrees(std::atan2(span.y, span.x)));
    // A piece is one unit long, so its x scale is its length: a span of 0.5 becomes 0.54.
    piece->transform().SetLocalScale({std::sqrt(span.x * span.x + span.y * span.y) + kOverlap, 1.0f, 1.0f});
  }
  for (auto& line : settings.lines) {
    line->worldSpace = true;
    line->points = path;
  }
}

}  // namespace garage
