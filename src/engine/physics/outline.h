#pragma once
// Inside the physics module: cutting drawn outlines into the small convex pieces the solver takes.
#include <array>
#include <vector>

#include <glm/glm.hpp>

namespace engine::detail {

/// Twice the signed area: positive for counter-clockwise.
float SignedArea2(const std::vector<glm::vec2>& points);
/// Counter-clockwise convex hull without repeated or collinear points; points closer than `weld` are one.
std::vector<glm::vec2> ConvexHull(std::vector<glm::vec2> points, float weld);
bool IsConvex(const std::vector<glm::vec2>& points);
/// Convex pieces of at most `maxCorners` corners covering a simple outline (convex or not).
std::vector<std::vector<glm::vec2>> ConvexPieces(std::vector<glm::vec2> outline, size_t maxCorners);

}  // namespace engine::detail
