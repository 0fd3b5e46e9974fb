#pragma once
// A small mesh for the races' simple 3D: positions, normals, texture coordinates and colours per
// vertex, and triangles as index triples. Builders make the toy shapes a race is built of: boxes
// (rounded for the soft look), flat planes, roads with lanes, cylinders for wheels, spheres.
//
// Triangles wind so that cross(b - a, c - a) points out of the surface, the side its normals face;
// the renderer reads that to light the far side of an open plane, so builders and Append keep it.
// A mesh is uploaded when first drawn and is fixed from then on: change one only before drawing it,
// or call MarkChanged().
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/color.h"
#include "engine/render/draw_list.h"

namespace engine {

namespace gpu {
struct MeshBuffers;
}

class Mesh {
 public:
  std::vector<glm::vec3> positions;
  /// One a vertex, or empty: every normal is up.
  std::vector<glm::vec3> normals;
  /// One a vertex, or empty: all (0,0).
  std::vector<glm::vec2> uvs;
  /// Straight alpha, one a vertex, or empty: all white.
  std::vector<Color> colors;
  std::vector<uint32_t> indices;

  Mesh() = default;
  /// A copy is a mesh of its own, uploaded when it is first drawn.
  Mesh(const Mesh& other);
  Mesh& operator=(const Mesh& other);
  Mesh(Mesh&&) noexcept = default;
  Mesh& operator=(Mesh&&) noexcept = default;
  ~Mesh();

  /// A box of `size` round the origin. A radius rounds its edges and corners (clamped to half the
  /// smallest side); `segments` steps each rounded quarter.
  static Mesh Box(glm::vec3 size, Color color = Color::White(), float radius = 0.0f, int segments = 6);
  /// A flat rectangle in x and z round the origin, facing up (+y); uv runs 0..1 along x and z.
  static Mesh Plane(glm::vec2 size, Color color = Color::White(), glm::ivec2 segments = {1, 1});
  /// A cylinder round the y axis, `height` tall and centred on the origin, with flat caps.
  static Mesh Cylinder(float radius, float height, Color color = Color::White(), int segments = 24);
  static Mesh Sphere(float radius, Color color = Color::White(), int segments = 24, int rings = 16);

  /// A road lying in x and z, from z = 0 to z = length, centred on x = 0 with its top at y = 0:
  /// lanes of asphalt split by dashed lines, solid edge lines, and striped kerbs on both sides, all
  /// in vertex colours so it needs no texture.
  struct RoadSettings {
    float length = 100.0f;
    int lanes = 3;
    float laneWidth = 2.4f;
    float lineWidth = 0.14f;
    float dashLength = 2.0f;
    float gapLength = 2.0f;
    /// Solid lines this far inside each edge.
    float edgeInset = 0.25f;
    float kerbWidth = 0.6f;
    float kerbStripe = 1.5f;
    Color asphalt = Color::Hex(0x9AA3BA);
    Color line = Color::Hex(0xFFF6E5);
    Color kerb = Color::Hex(0xFF6B5E);
    Color kerbStripeColor = Color::Hex(0xFFF6E5);
  };
  static Mesh Road(const RoadSettings& settings);

  /// Adds another mesh's triangles, moved by `transform` (a mirroring transform keeps the winding).
  Mesh& Append(const Mesh& other, const glm::mat4& transform = glm::mat4(1.0f));
  /// Sets every vertex colour.
  Mesh& SetColor(Color color);

  size_t vertexCount() const { return positions.size(); }
  size_t triangleCount() const { return indices.size() / 3; }
  /// The box round its positions (not valid when empty).
  Bounds LocalBounds() const;

  /// Uploads it again at its next draw.
  void MarkChanged() const;

 private:
  friend struct gpu::MeshBuffers;
  mutable std::shared_ptr<gpu::MeshBuffers> uploaded;
};

using MeshRef = std::shared_ptr<const Mesh>;

/// Shares a mesh, for renderers to hold.
inline MeshRef ShareMesh(Mesh mesh) { return std::make_shared<const Mesh>(std::move(mesh)); }

}  // namespace engine
