/*
 * Draws a polyline as flat quads whose edges fade out. One pass finds an offset direction for each
 * point, the next a solid and a soft half-width, and the last lays a rim, a core and a second rim
 * along each segment. Neighbouring segments share the offsets of their common point, so joints
 * close without gaps. Offsets lie in x and y; z comes from the points.
 */
#include "engine/render/line_strip.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

void AddLineStrip(DrawList& list, std::span<const glm::vec3> points, std::span<const float> widths, std::span<const Color> colors,
                  bool loop) {
  size_t n = points.size();
  if (n < 2 || widths.size() < n || colors.size() < n) return;
  if (std::none_of(widths.begin(), widths.begin() + static_cast<std::ptrdiff_t>(n), [](float w) { return w > 0.0f; })) return;
  // Two points cannot close: the way back would draw the same segment twice.
  bool closed = loop && n >= 3;
  size_t segments = closed ? n : n - 1;
  auto dir = [&](size_t i) {  // of the segment from point i to the next
    glm::vec2 d = glm::vec2(points[(i + 1) % n] - points[i]);
    float l = glm::length(d);
    // Coincident points have no direction, so x stands in and avoids dividing by zero.
    return l > 1e-9f ? d / l : glm::vec2(1, 0);
  };
  // The offset direction at each point: the mitre, no longer than four half-widths.
  std::vector<glm::vec2> miter(n);
  for (size_t i = 0; i < n; ++i) {
    bool hasIn = closed || i > 0, hasOut = closed || i + 1 < n;
    // An open end borrows its only segment's direction, which cuts the line off square.
    glm::vec2 dIn = hasIn ? dir((i + n - 1) % n) : dir(i);
    glm::vec2 dOut = hasOut ? dir(i) : dIn;
    glm::vec2 nIn(-dIn.y, dIn.x), nOut(-dOut.y, dOut.x);
    glm::vec2 m = nIn + nOut;
    float l = glm::length(m);
    // On a full reversal the two normals cancel out.
    m = l > 1e-6f ? m / l : nOut;
    float along = glm::dot(m, nOut);
    // Keeps the width even through a bend: at a right angle along is 0.707, so the offset grows to
    // 1.414.
    miter[i] = m * std::min(1.0f / std::max(along, 1e-3f), 4.0f);
  }
  // Each point's solid core and its soft rim, the rim one pixel wide wherever the line is.
  const float feather = list.PixelSize(points[0]);
  std::vector<float> inner(n), outer(n);
  std::vector<Color> solid(n), clear(n);
  for (size_t i = 0; i < n; ++i) {
    float width = std::max(widths[i], 0.0f);
    float half = width * 0.5f;
    // With width 3 and feather 1, the core reaches 1 and the rim 2.
    inner[i] = std::max(half - feather * 0.5f, 0.0f);
    outer[i] = width > 0.0f ? half + feather * 0.5f : 0.0f;
    solid[i] = colors[i];
    if (width < feather) solid[i].a *= width / feather;  // a hairline fades rather than thickens
    clear[i] = solid[i].WithAlpha(0.0f);
  }
  auto at = [&](size_t i, float offset) { return points[i] + glm::vec3(miter[i] * offset, 0.0f); };
  const std::array<glm::vec2, 4> uv{glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.5f)};
  for (size_t s = 0; s < segments; ++s) {
    size_t a = s, b = (s + 1) % n;
    list.AddQuad(nullptr, {at(a, -outer[a]), at(b, -outer[b]), at(b, -inner[b]), at(a, -inner[a])}, uv, {clear[a], clear[b], solid[b], solid[a]});
    // Without a core at either end, the two rims meet on the centre line.
    if (inner[a] > 0 || inner[b] > 0) {
      list.AddQuad(nullptr, {at(a, -inner[a]), at(b, -inner[b]), at(b, inner[b]), at(a, inner[a])}, uv, {solid[a], solid[b], solid[b], solid[a]});
    }
    list.AddQuad(nullptr, {at(a, inner[a]), at(b, inner[b]), at(b, outer[b]), at(a, outer[a])}, uv, {solid[a], solid[b], clear[b], clear[a]});
  }
}

}  // namespace engine
