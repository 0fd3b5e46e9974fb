#pragma once
// Inside the physics module: the 3D shape tests. Boxes are oriented (an OBB: centre, unit axes,
// half extents); spheres are a centre and a radius.
#include <optional>

#include <glm/glm.hpp>

namespace engine::detail {

struct Obb {
  glm::vec3 centre{0.0f};
  glm::mat3 axes{1.0f};  // unit columns
  glm::vec3 half{0.5f};
};

struct Sphere {
  glm::vec3 centre{0.0f};
  float radius = 0.5f;
};

/// How far apart to push two overlapping shapes: along `normal` (from the first towards the second) by `depth`.
struct Push {
  glm::vec3 normal{0.0f, 1.0f, 0.0f};
  float depth = 0.0f;
};

std::optional<Push> Overlap(const Obb& a, const Obb& b);
std::optional<Push> Overlap(const Sphere& a, const Obb& b);
std::optional<Push> Overlap(const Obb& a, const Sphere& b);
std::optional<Push> Overlap(const Sphere& a, const Sphere& b);

struct RayHit3 {
  float distance = 0.0f;
  glm::vec3 normal{0.0f};
  bool startedInside = false;
};

/// `dir` is of unit length.
std::optional<RayHit3> Ray(glm::vec3 origin, glm::vec3 dir, float maxDistance, const Obb& box);
std::optional<RayHit3> Ray(glm::vec3 origin, glm::vec3 dir, float maxDistance, const Sphere& sphere);

}  // namespace engine::detail
