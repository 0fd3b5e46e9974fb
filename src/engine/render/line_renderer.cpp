#include "engine/render/line_renderer.h"

namespace engine {

LineRenderer::LineRenderer(Settings s)
    : Drawable(s.sortingLayer, s.sortingOrder, s.maskInteraction),
      points(std::move(s.points)),
      width(s.width),
      color(s.color),
      loop(s.loop),
      worldSpace(s.worldSpace) {}

std::vector<glm::vec3> LineRenderer::WorldPoints() const {
  if (worldSpace) return points;
  std::vector<glm::vec3> out;
  out.reserve(points.size());
  const glm::mat4& m = transform().localToWorld();
  for (const glm::vec3& p : points) out.emplace_back(m * glm::vec4(p, 1.0f));
  return out;
}

bool LineRenderer::WorldBounds(Bounds& out) const {
  if (points.size() < 2) return false;
  out = {};
  for (const glm::vec3& p : WorldPoints()) out.Add(p);
  // Mitres reach up to four half-widths out.
  out.Grow(width * 2.0f);
  return true;
}

void LineRenderer::Emit(DrawList& list) const {
  auto world = WorldPoints();
  list.AddLine(world, width, color, loop);
}

}  // namespace engine
