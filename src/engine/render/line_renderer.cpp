/*
 * Turns a list of points into drawn line geometry. Emit brings the points into world space, then
 * either passes a plain line straight to the draw list or works out a width and colour per point
 * for AddLineStrip. WorldBounds uses the same points and the curve's largest factor.
 * SmoothPolyline stands apart and makes denser points for a caller to use.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/line_strip.h"

namespace engine {

// Keys must be in rising x order, as the first one at or past `along` ends the search. With keys
// (0, 1), (0.5, 2), (1, 0), a place of 0.75 gives 2 - 2 * 0.25 / 0.5 = 1.
float WidthCurve::At(float along) const {
  if (keys.empty()) return 1.0f;
  if (along <= keys.front().x) return keys.front().y;
  for (size_t i = 1; i < keys.size(); ++i) {
    const glm::vec2 a = keys[i - 1], b = keys[i];
    if (along > b.x) continue;
    float span = b.x - a.x;
    // Keys that nearly coincide take the later factor instead of dividing by almost nothing.
    return span > 1e-6f ? a.y + (b.y - a.y) * (along - a.x) / span : b.y;
  }
  return keys.back().y;
}

float WidthCurve::Most() const {
  if (keys.empty()) return 1.0f;
  float most = 0.0f;
  // Looking at the keys is enough, since straight stretches between them never rise above their
  // ends.
  for (const glm::vec2& k : keys) most = std::max(most, k.y);
  return most;
}

std::vector<glm::vec3> SmoothPolyline(const std::vector<glm::vec3>& points, float spacing) {
  if (points.size() < 2 || spacing <= 0.0f) return points;
  // A Catmull-Rom curve through every point, the ends doubled so it starts and ends on them.
  std::vector<glm::vec3> out{points.front()};
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    glm::vec3 p0 = points[i == 0 ? 0 : i - 1];
    glm::vec3 p1 = points[i];
    glm::vec3 p2 = points[i + 1];
    glm::vec3 p3 = points[i + 2 < points.size() ? i + 2 : i + 1];
    // Steps follow the straight distance: 1 unit at a spacing of 0.3 gives 4. Coincident points
    // still get one.
    int steps = std::max(1, static_cast<int>(std::ceil(glm::length(p2 - p1) / spacing)));
    // Counting from 1 avoids repeating the previous stretch's end; t = 1 lands on p2.
    for (int s = 1; s <= steps; ++s) {
      float t = static_cast<float>(s) / static_cast<float>(steps);
      float t2 = t * t, t3 = t2 * t;
      out.push_back(0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                            (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3));
    }
  }
  return out;
}

LineRenderer::LineRenderer(Settings s)
    : Drawable(s.sortingLayer, s.sortingOrder, s.maskInteraction),
      points(std::move(s.points)),
      width(s.width),
      color(s.color),
      endColor(s.endColor),
      widthCurve(std::move(s.widthCurve)),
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
  out.Grow(width * widthCurve.Most() * 2.0f);
  return true;
}

void LineRenderer::Emit(DrawList& list) const {
  auto world = WorldPoints();
  if (world.size() < 2) return;
  if (!endColor && widthCurve.keys.empty()) {
    list.AddLine(world, width, color, loop);
    return;
  }
  // Width and colour go by the share of the length travelled to each point.
  std::vector<float> along(world.size(), 0.0f);
  // Length is measured in x and y only, so a change in z alone does not advance the width or
  // colour.
  for (size_t i = 1; i < world.size(); ++i) along[i] = along[i - 1] + glm::length(glm::vec2(world[i] - world[i - 1]));
  const float length = along.back();
  std::vector<float> widths(world.size());
  std::vector<Color> colors(world.size());
  for (size_t i = 0; i < world.size(); ++i) {
    // A line with no length takes its start values throughout.
    float t = length > 1e-6f ? along[i] / length : 0.0f;
    widths[i] = width * widthCurve.At(t);
    colors[i] = endColor ? Lerp(color, *endColor, t) : color;
  }
  AddLineStrip(list, world, widths, colors, loop);
}

}  // namespace engine
