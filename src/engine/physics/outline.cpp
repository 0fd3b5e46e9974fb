/*
 * Cuts drawn outlines into convex polygons, using the sign of cross products to tell left turns
 * from right ones. ConvexPieces cleans the outline, turns it counter-clockwise, then keeps it
 * whole, fans it or clips triangles off it. The later steps rely on that winding, so the order
 * matters. No state outlives a call.
 */
#include "engine/physics/outline.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {
namespace {

float Cross(glm::vec2 o, glm::vec2 a, glm::vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Needs a, b and c counter-clockwise. A point on an edge counts as inside, so a corner that merely
// touches a would-be ear blocks it.
bool InTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
  return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

void DropRepeats(std::vector<glm::vec2>& pts) {
  std::vector<glm::vec2> out;
  for (glm::vec2 p : pts) {
    if (out.empty() || glm::distance(out.back(), p) > 1e-6f) out.push_back(p);
  }
  while (out.size() > 1 && glm::distance(out.front(), out.back()) <= 1e-6f) out.pop_back();
  pts = std::move(out);
}

}  // namespace

// Shoelace sum: the square (0,0), (1,0), (1,1), (0,1) gives 0 + 1 + 1 + 0 = 2.
float SignedArea2(const std::vector<glm::vec2>& p) {
  float a = 0.0f;
  for (size_t i = 0, n = p.size(); i < n; ++i) {
    const glm::vec2& u = p[i];
    const glm::vec2& v = p[(i + 1) % n];
    a += u.x * v.y - v.x * u.y;
  }
  return a;
}

std::vector<glm::vec2> ConvexHull(std::vector<glm::vec2> pts, float weld) {
  std::vector<glm::vec2> welded;
  for (glm::vec2 p : pts) {
    bool near = std::any_of(welded.begin(), welded.end(), [&](glm::vec2 q) { return glm::distance(p, q) < weld; });
    if (!near) welded.push_back(p);
  }
  if (welded.size() < 3) return {};
  std::sort(welded.begin(), welded.end(), [](glm::vec2 a, glm::vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  std::vector<glm::vec2> hull(2 * welded.size());
  size_t k = 0;
  for (size_t i = 0; i < welded.size(); ++i) {
    while (k >= 2 && Cross(hull[k - 2], hull[k - 1], welded[i]) <= 0.0f) --k;
    hull[k++] = welded[i];
  }
  // The way back builds the upper chain, and t stops it from popping the finished lower one. It
  // ends by adding the first point again, which the resize drops. Points on one line leave just
  // their two ends.
  for (size_t i = welded.size() - 1, t = k + 1; i > 0; --i) {
    while (k >= t && Cross(hull[k - 2], hull[k - 1], welded[i - 1]) <= 0.0f) --k;
    hull[k++] = welded[i - 1];
  }
  hull.resize(k > 0 ? k - 1 : 0);
  return hull;
}

bool IsConvex(const std::vector<glm::vec2>& p) {
  size_t n = p.size();
  if (n < 3) return false;
  float sign = 0.0f;
  for (size_t i = 0; i < n; ++i) {
    float c = Cross(p[i], p[(i + 1) % n], p[(i + 2) % n]);
    // A nearly straight corner has no reliable sign, so it neither sets nor breaks the turning
    // direction.
    if (std::abs(c) < 1e-9f) continue;
    if (sign == 0.0f) sign = c;
    else if ((c > 0.0f) != (sign > 0.0f)) return false;
  }
  return true;
}

std::vector<std::vector<glm::vec2>> ConvexPieces(std::vector<glm::vec2> outline, size_t maxCorners) {
  DropRepeats(outline);
  if (outline.size() < 3) return {};
  // The ear test takes a positive cross product for a convex corner, which holds only
  // counter-clockwise.
  if (SignedArea2(outline) < 0.0f) std::reverse(outline.begin(), outline.end());
  std::vector<std::vector<glm::vec2>> pieces;
  if (IsConvex(outline)) {
    if (outline.size() <= maxCorners) return {outline};
    // A fan of pieces that share the first corner.
    for (size_t i = 1; i + 1 < outline.size(); i += maxCorners - 2) {
      // With 10 corners and a limit of 8 the step is 6: the pieces take corners 0 to 7, then 0, 7,
      // 8 and 9. Sharing corner 7 leaves no gap. The limit must be at least 3 for the step to
      // advance.
      std::vector<glm::vec2> piece{outline[0]};
      for (size_t j = i; j < outline.size() && piece.size() < maxCorners; ++j) piece.push_back(outline[j]);
      pieces.push_back(std::move(piece));
    }
    return pieces;
  }
  // Ear clipping: good enough for the hand-drawn outlines of toys and props.
  std::vector<glm::vec2> v = outline;
  size_t guard = 0;
  while (v.size() > 3 && guard++ < 4 * outline.size() * outline.size()) {
    size_t n = v.size();
    bool clipped = false;
    for (size_t i = 0; i < n; ++i) {
      glm::vec2 a = v[(i + n - 1) % n], b = v[i], c = v[(i + 1) % n];
      if (Cross(a, b, c) <= 0.0f) continue;  // a reflex or flat corner is no ear
      bool empty = true;
      for (size_t j = 0; j < n && empty; ++j) {
        if (j == i || j == (i + n - 1) % n || j == (i + 1) % n) continue;
        if (InTriangle(v[j], a, b, c)) empty = false;
      }
      if (!empty) continue;
      pieces.push_back({a, b, c});
      // Erasing shifts the indices, so the scan restarts from the first corner.
      v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
      break;
    }
    if (!clipped) break;  // a self-crossing outline: keep what was cut
  }
  if (v.size() == 3) pieces.push_back(v);
  return pieces;
}

}  // namespace engine::detail
