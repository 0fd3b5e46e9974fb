/*
 * Builds simple shapes as indexed triangles and merges or recolours them. Each builder starts from
 * an empty mesh, adds vertices, then joins them by index. The winding is worked out from the
 * positions and normals already stored, so vertices must be added before the triangles that use
 * them. Operations that change an existing mesh drop its uploaded buffers, because those would
 * still hold the old vertices.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/gtc/matrix_inverse.hpp>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Pushes to all four arrays together, so the returned index is good for each of them as long as
// they were equally long before.
uint32_t AddVertex(Mesh& m, glm::vec3 p, glm::vec3 n, glm::vec2 uv, Color c) {
  m.positions.push_back(p);
  m.normals.push_back(n);
  m.uvs.push_back(uv);
  m.colors.push_back(c);
  return static_cast<uint32_t>(m.positions.size() - 1);
}

// Winds the triangle so its face points the way its normals do.
void AddTriangle(Mesh& m, uint32_t a, uint32_t b, uint32_t c) {
  // The cross product gives the side the triangle faces now, and the summed normals the side it
  // should face. If they disagree, swapping two corners turns it over. A triangle without area
  // gives zero and keeps its order.
  glm::vec3 face = glm::cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
  glm::vec3 facing = m.normals[a] + m.normals[b] + m.normals[c];
  if (glm::dot(face, facing) < 0.0f) std::swap(b, c);
  m.indices.insert(m.indices.end(), {a, b, c});
}

// a-b-c-d round a quad.
void AddQuad(Mesh& m, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  // Splits along the diagonal a-c, each half winding itself. The corners may run round in either
  // direction but must not cross over.
  AddTriangle(m, a, b, c);
  AddTriangle(m, a, c, d);
}

// Gives every vertex a normal, a uv and a colour.
void Complete(Mesh& m) {
  // Fills in only the missing entries; those already there keep their values.
  m.normals.resize(m.positions.size(), glm::vec3(0, 1, 0));
  m.uvs.resize(m.positions.size(), glm::vec2(0.0f));
  m.colors.resize(m.positions.size(), Color::White());
}

// Where the grid lines of a box face fall along one axis: the rounded rim in even steps of angle
// (each face takes 45 degrees of each rounded edge, its neighbour the other 45), the flat middle
// in one step.
std::vector<float> FaceLines(float half, float radius, int steps) {
  if (radius <= 0.0f) return {-half, half};
  float inner = half - radius;
  std::vector<float> lines;
  // The tangent puts the lines where rays at equal angles from the rounding's centre meet the flat
  // face, so Box gets even steps when it pulls the points in. With half 1, radius 0.5 and 2 steps,
  // the lines fall at -1, -0.707, -0.5, 0.5, 0.707 and 1.
  for (int i = steps; i >= 1; --i) lines.push_back(-(inner + radius * std::tan(kPi / 4.0f * static_cast<float>(i) / static_cast<float>(steps))));
  lines.push_back(-inner);
  // When the radius takes up the whole half, both inner lines fall on 0 and one is enough.
  if (inner > 1e-6f) lines.push_back(inner);
  for (int i = 1; i <= steps; ++i) lines.push_back(inner + radius * std::tan(kPi / 4.0f * static_cast<float>(i) / static_cast<float>(steps)));
  return lines;
}

// Maps -half..half to 0..1, and gives the middle for an axis without extent.
float Share(float v, float half) { return half > 0.0f ? (v / half + 1.0f) * 0.5f : 0.5f; }

}  // namespace

// The uploaded buffers are left out of the list, so the copy starts without any and can be changed
// without touching the source's.
Mesh::Mesh(const Mesh& other)
    : positions(other.positions), normals(other.normals), uvs(other.uvs), colors(other.colors), indices(other.indices) {}

Mesh& Mesh::operator=(const Mesh& other) {
  if (this == &other) return *this;
  positions = other.positions;
  normals = other.normals;
  uvs = other.uvs;
  colors = other.colors;
  indices = other.indices;
  uploaded.reset();
  return *this;
}

Mesh::~Mesh() = default;

// Can be const because the buffers are mutable, so it also works through a MeshRef.
void Mesh::MarkChanged() const { uploaded.reset(); }

Mesh Mesh::Box(glm::vec3 size, Color color, float radius, int segments) {
  Mesh m;
  glm::vec3 half = glm::abs(size) * 0.5f;
  float r = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}));
  // A face covers only half of each rounded quarter, so it takes half the segments: 6 gives 3
  // steps a side.
  int steps = std::max(1, segments / 2);
  for (int axis = 0; axis < 3; ++axis) {
    for (float sign : {1.0f, -1.0f}) {
      glm::vec3 n(0.0f), u(0.0f), v(0.0f);
      // Each face has vertices of its own, so without a radius neighbouring faces keep separate
      // normals and the edges look sharp.
      n[axis] = sign;
      int ua = (axis + 1) % 3, va = (axis + 2) % 3;
      u[ua] = 1.0f;
      v[va] = 1.0f;
      std::vector<float> us = FaceLines(half[ua], r, steps), vs = FaceLines(half[va], r, steps);
      uint32_t first = static_cast<uint32_t>(m.positions.size());
      for (float b : vs) {
        for (float a : us) {
          glm::vec3 p = n * half[axis] + u * a + v * b;
          glm::vec3 normal = n, at = p;
          if (r > 0.0f) {
            // The core is the box shrunk by r. Its point nearest to p is the centre of the
            // rounding there, and going out from it by r gives a flat face, a round edge or a
            // round corner alike. With half 1 and r 0.5, p (1, 1, 0) has core (0.5, 0.5, 0) and
            // moves to about (0.854, 0.854, 0).
            glm::vec3 core = glm::clamp(p, -(half - r), half - r);
            glm::vec3 out = p - core;
            if (glm::length(out) > 1e-6f) {
              normal = glm::normalize(out);
              at = core + normal * r;
            }
          }
          // The uv comes from the flat grid, not from the rounded position.
          AddVertex(m, at, normal, {Share(a, half[ua]), Share(b, half[va])}, color);
        }
      }
      uint32_t w = static_cast<uint32_t>(us.size());
      for (uint32_t j = 0; j + 1 < vs.size(); ++j) {
        for (uint32_t i = 0; i + 1 < w; ++i) {
          uint32_t a = first + j * w + i;
          AddQuad(m, a, a + 1, a + 1 + w, a + w);
        }
      }
    }
  }
  return m;
}

Mesh Mesh::Plane(glm::vec2 size, Color color, glm::ivec2 segments) {
  Mesh m;
  // At least one cell each way; n cells need n + 1 lines of vertices.
  glm::ivec2 n = glm::max(segments, glm::ivec2(1));
  for (int j = 0; j <= n.y; ++j) {
    for (int i = 0; i <= n.x; ++i) {
      glm::vec2 share(static_cast<float>(i) / static_cast<float>(n.x), static_cast<float>(j) / static_cast<float>(n.y));
      glm::vec2 p = (share - 0.5f) * size;
      AddVertex(m, {p.x, 0.0f, p.y}, {0, 1, 0}, share, color);
    }
  }
  uint32_t w = static_cast<uint32_t>(n.x + 1);
  for (uint32_t j = 0; j < static_cast<uint32_t>(n.y); ++j) {
    for (uint32_t i = 0; i < static_cast<uint32_t>(n.x); ++i) {
      uint32_t a = j * w + i;
      AddQuad(m, a, a + 1, a + 1 + w, a + w);
    }
  }
  return m;
}

Mesh Mesh::Cylinder(float radius, float height, Color color, int segments) {
  Mesh m;
  int n = std::max(segments, 3);
  float h = height * 0.5f;
  // The last column lies on the first but has u = 1, so the texture does not run backwards across
  // the seam.
  for (int i = 0; i <= n; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(n);
    float a = t * 2.0f * kPi;
    glm::vec3 dir(std::sin(a), 0.0f, std::cos(a));
    AddVertex(m, dir * radius + glm::vec3(0, -h, 0), dir, {t, 0.0f}, color);
    AddVertex(m, dir * radius + glm::vec3(0, h, 0), dir, {t, 1.0f}, color);
  }
  // Column i holds its bottom vertex at 2i and its top one at 2i + 1.
  for (uint32_t i = 0; i < static_cast<uint32_t>(n); ++i) AddQuad(m, 2 * i, 2 * i + 2, 2 * i + 3, 2 * i + 1);
  for (float sign : {1.0f, -1.0f}) {
    glm::vec3 normal(0, sign, 0);
    // The caps do not reuse the side's vertices, because their normals point along y and the rim
    // must stay sharp.
    uint32_t centre = AddVertex(m, normal * h, normal, {0.5f, 0.5f}, color);
    for (int i = 0; i < n; ++i) {
      float a0 = static_cast<float>(i) / static_cast<float>(n) * 2.0f * kPi;
      float a1 = static_cast<float>(i + 1) / static_cast<float>(n) * 2.0f * kPi;
      uint32_t p0 = AddVertex(m, {std::sin(a0) * radius, sign * h, std::cos(a0) * radius}, normal,
                              {0.5f + 0.5f * std::sin(a0), 0.5f + 0.5f * std::cos(a0)}, color);
      uint32_t p1 = AddVertex(m, {std::sin(a1) * radius, sign * h, std::cos(a1) * radius}, normal,
                              {0.5f + 0.5f * std::sin(a1), 0.5f + 0.5f * std::cos(a1)}, color);
      AddTriangle(m, centre, p0, p1);
    }
  }
  return m;
}

Mesh Mesh::Sphere(float radius, Color color, int segments, int rings) {
  Mesh m;
  int n = std::max(segments, 3), r = std::max(rings, 2);
  for (int j = 0; j <= r; ++j) {
    float v = static_cast<float>(j) / static_cast<float>(r);
    // Latitude runs from -90 degrees at v = 0 to +90 at v = 1.
    float lat = v * kPi - kPi * 0.5f;
    for (int i = 0; i <= n; ++i) {
      float u = static_cast<float>(i) / static_cast<float>(n);
      float lon = u * 2.0f * kPi;
      glm::vec3 dir(std::cos(lat) * std::sin(lon), std::sin(lat), std::cos(lat) * std::cos(lon));
      AddVertex(m, dir * radius, dir, {u, v}, color);
    }
  }
  uint32_t w = static_cast<uint32_t>(n + 1);
  // The rows at the poles shrink to a point, so there one of a cell's two triangles would have no
  // area and is left out. 24 segments and 16 rings give 24 * 30 = 720 triangles.
  for (uint32_t j = 0; j < static_cast<uint32_t>(r); ++j) {
    for (uint32_t i = 0; i < static_cast<uint32_t>(n); ++i) {
      uint32_t a = j * w + i;
      if (j > 0) AddTriangle(m, a, a + 1, a + 1 + w);                               // none at the south pole
      if (j + 1 < static_cast<uint32_t>(r)) AddTriangle(m, a, a + 1 + w, a + w);  // nor at the north
    }
  }
  return m;
}

Mesh Mesh::Road(const RoadSettings& s) {
  Mesh m;
  const float length = std::max(s.length, 0.0f);
  // Half the width of the asphalt: three lanes of 2.4 give 3.6. Fewer than one lane counts as one.
  const float road = static_cast<float>(std::max(s.lanes, 1)) * s.laneWidth * 0.5f;
  const float width = 2.0f * (road + s.kerbWidth);
  const glm::vec3 up(0, 1, 0);
  // A flat strip of one colour from x0 to x1 and z0 to z1.
  auto strip = [&](float x0, float x1, float z0, float z1, Color c, float y = 0.0f) {
    auto at = [&](float x, float z) { return AddVertex(m, {x, y, z}, up, {Share(x, width * 0.5f), length > 0 ? z / length : 0.0f}, c); };
    // C++ does not fix the order in which these arguments are evaluated, so the vertices may be
    // stored in another order, but each index still reaches its own corner.
    AddQuad(m, at(x0, z0), at(x1, z0), at(x1, z1), at(x0, z1));
  };
  // Alternates two colours along z in pieces of `on` and `off` length.
  auto pieces = [&](float x0, float x1, float on, float off, Color onColor, Color offColor, float y = 0.0f) {
    // These two returns also guarantee that the loop below moves forward, as both lengths are
    // positive by then.
    if (on <= 0.0f) return strip(x0, x1, 0.0f, length, offColor, y);
    if (off <= 0.0f) return strip(x0, x1, 0.0f, length, onColor, y);
    // The last piece is cut at the road's end: length 5 with 2 on and 2 off gives 0-2, 2-4 and
    // 4-5.
    for (float z = 0.0f; z < length; z += on + off) {
      strip(x0, x1, z, std::min(z + on, length), onColor, y);
      if (z + on < length) strip(x0, x1, z + on, std::min(z + on + off, length), offColor, y);
    }
  };

  // The road's surface, cut where its lines run so nothing lies on top of anything else.
  struct Cut {
    float x0, x1;
    bool dashed;
  };
  std::vector<Cut> lines;
  float edge = road - s.edgeInset;
  // The second condition keeps the left and right edge lines from meeting in the middle.
  if (s.edgeInset > 0.0f && edge > s.lineWidth) {
    lines.push_back({-edge, -edge + s.lineWidth, false});
  }
  for (int k = 1; k < s.lanes; ++k) {
    // Three lanes of 2.4 have their dividers at -1.2 and 1.2.
    float x = -road + static_cast<float>(k) * s.laneWidth;
    lines.push_back({x - s.lineWidth * 0.5f, x + s.lineWidth * 0.5f, true});
  }
  // Added after the dividers because the sweep below needs its cuts from left to right.
  if (s.edgeInset > 0.0f && edge > s.lineWidth) lines.push_back({edge - s.lineWidth, edge, false});
  // x marks how far the surface is finished; asphalt fills the gap up to each line, and the rest
  // after the last one.
  float x = -road;
  for (const Cut& c : lines) {
    if (c.x0 > x) strip(x, c.x0, 0.0f, length, s.asphalt);
    if (c.dashed) {
      pieces(c.x0, c.x1, s.dashLength, s.gapLength, s.line, s.asphalt);
    } else {
      strip(c.x0, c.x1, 0.0f, length, s.line);
    }
    x = c.x1;
  }
  if (road > x) strip(x, road, 0.0f, length, s.asphalt);

  // Kerbs: a low striped step on either side, with a face towards the road.
  if (s.kerbWidth > 0.0f) {
    // A fifth of the kerb's width, but no more than 0.08: a width of 0.6 would give 0.12 and is
    // capped.
    const float height = std::min(0.08f, s.kerbWidth * 0.2f);
    for (float side : {-1.0f, 1.0f}) {
      float inner = side * road, outer = side * (road + s.kerbWidth);
      pieces(std::min(inner, outer), std::max(inner, outer), s.kerbStripe, s.kerbStripe, s.kerb, s.kerbStripeColor, height);
      glm::vec3 face(-side, 0, 0);
      float stripe = s.kerbStripe > 0.0f ? s.kerbStripe : length;
      for (int k = 0; static_cast<float>(k) * stripe < length; ++k) {
        float z0 = static_cast<float>(k) * stripe, z1 = std::min(z0 + stripe, length);
        // For a positive stripe length, even stripes match the top of the kerb, which starts with
        // the same colour at z = 0.
        Color c = k % 2 == 0 ? s.kerb : s.kerbStripeColor;
        AddQuad(m, AddVertex(m, {inner, 0.0f, z0}, face, {0, 0}, c), AddVertex(m, {inner, 0.0f, z1}, face, {0, 0}, c),
                AddVertex(m, {inner, height, z1}, face, {0, 0}, c), AddVertex(m, {inner, height, z0}, face, {0, 0}, c));
      }
    }
  }
  return m;
}

Mesh& Mesh::Append(const Mesh& other, const glm::mat4& transform) {
  // Must come first: if an array were shorter than positions, the entries added below would land
  // on the wrong vertices.
  Complete(*this);
  glm::mat3 linear(transform);
  float det = glm::determinant(linear);
  // The inverse transpose keeps normals at right angles to a surface scaled unevenly: doubling x
  // turns (1, 1, 0) into (0.5, 1, 0) before it is normalised. A transform that flattens has no
  // inverse, so its linear part is used directly.
  glm::mat3 normalMatrix = std::abs(det) > 1e-12f ? glm::inverseTranspose(linear) : linear;
  // The other mesh's indices count from its own first vertex and are moved up by this much.
  uint32_t base = static_cast<uint32_t>(positions.size());
  for (size_t i = 0; i < other.positions.size(); ++i) {
    glm::vec3 n = i < other.normals.size() ? other.normals[i] : glm::vec3(0, 1, 0);
    n = normalMatrix * n;
    float l = glm::length(n);
    positions.push_back(glm::vec3(transform * glm::vec4(other.positions[i], 1.0f)));
    normals.push_back(l > 1e-12f ? n / l : glm::vec3(0, 1, 0));
    uvs.push_back(i < other.uvs.size() ? other.uvs[i] : glm::vec2(0.0f));
    colors.push_back(i < other.colors.size() ? other.colors[i] : Color::White());
  }
  // An incomplete triple at the end is ignored.
  for (size_t i = 0; i + 2 < other.indices.size(); i += 3) {
    uint32_t a = base + other.indices[i], b = base + other.indices[i + 1], c = base + other.indices[i + 2];
    if (det < 0.0f) std::swap(b, c);  // a mirror turns the faces inside out; winding back
    indices.insert(indices.end(), {a, b, c});
  }
  uploaded.reset();
  return *this;
}

Mesh& Mesh::SetColor(Color color) {
  // Sizes the array by the positions, so it also works when there were no colours.
  colors.assign(positions.size(), color);
  uploaded.reset();
  return *this;
}

Bounds Mesh::LocalBounds() const {
  // Goes through all positions on each call and keeps no result, so direct edits to them show at
  // once.
  Bounds b;
  for (const glm::vec3& p : positions) b.Add(p);
  return b;
}

}  // namespace engine
