/*
 * Tests boxes and spheres for overlap and casts rays against them, with no state kept between
 * calls. Overlap yields the shortest push found, directed from the first shape towards the second,
 * or nothing. Box tests rely on orthonormal axes, and the ray tests on a unit direction.
 */
#include "engine/physics/geometry3d.h"

#include <cmath>
#include <limits>

namespace engine::detail {

// Separating axes: the 3 face normals of each box and the 9 edge crossings. The axis of least
// overlap is the way out.
std::optional<Push> Overlap(const Obb& a, const Obb& b) {
  glm::vec3 between = b.centre - a.centre;
  Push best;
  best.depth = std::numeric_limits<float>::infinity();
  auto test = [&](glm::vec3 axis) {
    float len = glm::length(axis);
    if (len < 1e-6f) return true;  // parallel edges: covered by the face axes
    axis /= len;
    float ra = 0.0f, rb = 0.0f;
    for (int i = 0; i < 3; ++i) {
      ra += a.half[i] * std::abs(glm::dot(a.axes[i], axis));
      rb += b.half[i] * std::abs(glm::dot(b.axes[i], axis));
    }
    float d = glm::dot(between, axis);
    // Two boxes with half extent 0.5 whose centres are 0.8 apart along x overlap there by 0.5 +
    // 0.5 - 0.8 = 0.2. Exactly 0 still counts as overlap.
    float overlap = ra + rb - std::abs(d);
    if (overlap < 0.0f) return false;
    // Strictly less, so on a tie the axis tested first wins, and face normals are tested before
    // edge crossings.
    if (overlap < best.depth) {
      best.depth = overlap;
      best.normal = d < 0.0f ? -axis : axis;
    }
    return true;
  };
  for (int i = 0; i < 3; ++i) {
    if (!test(a.axes[i]) || !test(b.axes[i])) return std::nullopt;
  }
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      if (!test(glm::cross(a.axes[i], b.axes[j]))) return std::nullopt;
    }
  }
  return best;
}

std::optional<Push> Overlap(const Obb& box, const Sphere& s) {
  // The axes are orthonormal, so the transpose is the inverse rotation and takes the centre into
  // box space.
  glm::vec3 local = glm::transpose(box.axes) * (s.centre - box.centre);
  glm::vec3 nearest = glm::clamp(local, -box.half, box.half);
  // Also true for a centre exactly on the surface, which keeps the division by d below away from
  // zero.
  if (nearest == local) {
    // The centre is inside: out through the nearest face.
    int axis = 0;
    float room = std::numeric_limits<float>::infinity();
    for (int i = 0; i < 3; ++i) {
      float r = box.half[i] - std::abs(local[i]);
      if (r < room) {
        room = r;
        axis = i;
      }
    }
    glm::vec3 n = box.axes[axis] * (local[axis] < 0.0f ? -1.0f : 1.0f);
    // With half extents of 1, radius 0.5 and a local centre of (0.7, 0, 0), room is 0.3 and the
    // push is 0.8 along x.
    return Push{n, room + s.radius};
  }
  glm::vec3 away = local - nearest;
  float d = glm::length(away);
  if (d >= s.radius) return std::nullopt;
  return Push{box.axes * (away / d), s.radius - d};
}

std::optional<Push> Overlap(const Sphere& s, const Obb& box) {
  auto p = Overlap(box, s);
  if (p) p->normal = -p->normal;
  return p;
}

std::optional<Push> Overlap(const Sphere& a, const Sphere& b) {
  glm::vec3 between = b.centre - a.centre;
  float d = glm::length(between);
  float reach = a.radius + b.radius;
  if (d >= reach) return std::nullopt;
  // Coinciding centres give no direction, so up is used.
  glm::vec3 n = d > 1e-6f ? between / d : glm::vec3(0.0f, 1.0f, 0.0f);
  return Push{n, reach - d};
}

std::optional<RayHit3> Ray(glm::vec3 origin, glm::vec3 dir, float maxDistance, const Obb& box) {
  glm::mat3 toLocal = glm::transpose(box.axes);
  glm::vec3 o = toLocal * (origin - box.centre);
  glm::vec3 d = toLocal * dir;
  float enter = -std::numeric_limits<float>::infinity();
  float leave = std::numeric_limits<float>::infinity();
  int enterAxis = -1;
  float enterSign = 0.0f;
  for (int i = 0; i < 3; ++i) {
    if (std::abs(d[i]) < 1e-9f) {
      // A ray parallel to this pair of faces misses if it starts outside them; otherwise they set
      // no limit.
      if (o[i] < -box.half[i] || o[i] > box.half[i]) return std::nullopt;
      continue;
    }
    float t1 = (-box.half[i] - o[i]) / d[i];
    float t2 = (box.half[i] - o[i]) / d[i];
    float sign = -1.0f;  // entering through the face on the minus side
    if (t1 > t2) {
      std::swap(t1, t2);
      sign = 1.0f;
    }
    if (t1 > enter) {
      enter = t1;
      enterAxis = i;
      enterSign = sign;
    }
    leave = std::min(leave, t2);
    // The ray is inside the box only while it is between all three pairs of faces. From (-2, 0, 0)
    // along x, a box of half extent 0.5 at the origin gives enter 1.5 and leave 2.5.
    if (enter > leave) return std::nullopt;
  }
  if (leave < 0.0f) return std::nullopt;
  if (enter < 0.0f) return RayHit3{0.0f, -dir, true};
  if (enter > maxDistance || enterAxis < 0) return std::nullopt;
  return RayHit3{enter, box.axes[enterAxis] * enterSign, false};
}

std::optional<RayHit3> Ray(glm::vec3 origin, glm::vec3 dir, float maxDistance, const Sphere& s) {
  glm::vec3 m = origin - s.centre;
  float c = glm::dot(m, m) - s.radius * s.radius;
  if (c <= 0.0f) return RayHit3{0.0f, -dir, true};
  float b = glm::dot(m, dir);
  if (b > 0.0f) return std::nullopt;
  float disc = b * b - c;
  if (disc < 0.0f) return std::nullopt;
  // The nearer root, with the squared term's factor being 1 for a unit direction. Radius 1 at the
  // origin seen from (-3, 0, 0) along x: c = 8, b = -3, disc = 1, t = 2.
  float t = -b - std::sqrt(disc);
  if (t > maxDistance) return std::nullopt;
  return RayHit3{t, glm::normalize(origin + dir * t - s.centre), false};
}

}  // namespace engine::detail
