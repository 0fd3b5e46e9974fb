/*
 * Builds the sky around the camera's eye each time it is drawn: an unlit dome first, then far
 * pictures, then bands. Depth is off throughout, so what is added later covers what came before.
 * The dome is a cached unit mesh, scaled and moved to the eye by its matrix, while pictures and
 * bands are worked out again as quads on every draw.
 */
#include "engine/render/sky.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/asset_store.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kDomeSegments = 32;
// Columns a band's tile is bent round the horizon in.
constexpr int kBandColumns = 8;

float Radians(float degrees) { return degrees * kPi / 180.0f; }

// Gives a unit vector: yaw 0 is +z and yaw 90 is +x, both at elevation 0.
glm::vec3 Direction(float yawDegrees, float elevationDegrees) {
  float yaw = Radians(yawDegrees), el = Radians(elevationDegrees);
  return {std::cos(el) * std::sin(yaw), std::sin(el), std::cos(el) * std::cos(yaw)};
}

Color SkyAt(const Sky::Settings& s, float elevation) {
  // The ground colour is reached only half a degree below the horizon, so the edge looks sharp
  // without being a hard step.
  if (elevation < 0.0f) return Lerp(s.horizon, s.ground, std::clamp(-elevation / 0.5f, 0.0f, 1.0f));
  float t = s.gradientHeight > 0.0f ? std::clamp(elevation / s.gradientHeight, 0.0f, 1.0f) : 1.0f;
  // Eases out, changing fastest near the horizon: halfway up the gradient, t = 0.5 gives 0.75 of
  // the way to the zenith colour.
  return Lerp(s.horizon, s.zenith, 1.0f - (1.0f - t) * (1.0f - t));
}

// A unit sphere seen from inside, coloured by elevation, with rings close together where the
// colours change.
Mesh Dome(const Sky::Settings& s) {
  // Colours are blended between rings, so the ring at -0.5 is needed to keep the change to ground
  // colour inside that last half degree.
  std::vector<float> rings = {-90.0f, -20.0f, -0.5f};
  // The height is at least 1 here so that the nine rings never fall on one another.
  for (int k = 0; k <= 8; ++k) rings.push_back(std::max(s.gradientHeight, 1.0f) * static_cast<float>(k) / 8.0f);
  for (float e : {55.0f, 75.0f, 90.0f}) {
    // Rings must rise in order: with a gradient 60 high, the one at 55 is left out.
    if (e > rings.back()) rings.push_back(e);
  }
  Mesh m;
  for (float e : rings) {
    Color c = SkyAt(s, e);
    // The first column is repeated at 360 degrees to close the circle, so a ring has 33 vertices,
    // the stride used for the indices.
    for (int i = 0; i <= kDomeSegments; ++i) {
      glm::vec3 d = Direction(360.0f * static_cast<float>(i) / kDomeSegments, e);
      m.positions.push_back(d);
      m.normals.push_back(-d);
      m.uvs.push_back({0.0f, 0.0f});
      m.colors.push_back(c);
    }
  }
  uint32_t w = kDomeSegments + 1;
  for (uint32_t j = 0; j + 1 < rings.size(); ++j) {
    for (uint32_t i = 0; i < kDomeSegments; ++i) {
      uint32_t a = j * w + i;
      m.indices.insert(m.indices.end(), {a, a + w + 1, a + 1, a, a + w, a + w + 1});  // faces inwards
    }
  }
  return m;
}

struct SpriteUv {
  glm::vec2 u0, u1;
};
// False means there is nothing to show, and the caller skips the picture. Otherwise gives the
// sprite's part of its texture: 64 pixels from x 64 in a 256 wide texture run from 0.25 to 0.5.
bool UvOf(const Sprite& s, SpriteUv& out) {
  if (!s.texture) return false;
  float w = static_cast<float>(s.texture->width()), h = static_cast<float>(s.texture->height());
  if (w <= 0 || h <= 0 || s.rect.w <= 0 || s.rect.h <= 0) return false;
  out.u0 = {static_cast<float>(s.rect.x) / w, static_cast<float>(s.rect.y) / h};
  out.u1 = {static_cast<float>(s.rect.x + s.rect.w) / w, static_cast<float>(s.rect.y + s.rect.h) / h};
  return true;
}

}  // namespace

void Sky::Draw(DrawList& list, const Camera& camera) const {
  const DrawList::View& view = list.view();
  if (camera.orthographic()) return;
  // Any distance between the clip planes will do: nothing here is depth-tested.
  float radius = std::clamp(std::sqrt(view.nearClip * view.farClip), view.nearClip * 4.0f, view.farClip * 0.5f);
  const glm::vec3 eye = view.eye;

  const Settings& s = config;
  DomeKey key{s.zenith, s.horizon, s.ground, s.gradientHeight};
  // Only the gradient's values are in the key, so editing pictures or bands does not rebuild the
  // dome.
  if (!dome || !(key == domeKey)) {
    dome = ShareMesh(Dome(s));
    domeKey = key;
  }
  DrawList::MeshDraw gradient;
  gradient.mesh = dome;
  gradient.toWorld = glm::scale(glm::translate(glm::mat4(1.0f), eye), glm::vec3(radius));
  gradient.lit = false;
  list.AddMesh(std::move(gradient), DepthMode::Off);

  list.SetDepth(DepthMode::Off);
  // Pictures and bands stand a little inside the dome.
  const float reach = radius * 0.9f;
  const glm::vec3 worldUp(0, 1, 0);
  for (const Far& f : s.far) {
    SpriteRef sprite = Assets().FindSprite(f.sprite);
    SpriteUv uv;
    if (!sprite || !UvOf(*sprite, uv)) continue;
    glm::vec3 d = Direction(f.yaw, f.elevation);
    // Right and up span the plane facing the eye: looking along +z they are +x and +y.
    glm::vec3 right = glm::normalize(glm::cross(worldUp, d));
    glm::vec3 up = glm::cross(d, right);
    // An angle across becomes a length at this distance: 10 degrees at reach 100 is 2 * 100 *
    // tan(5°), about 17.5. Height follows from the same scale. The limit of 170 keeps the tangent
    // finite.
    float scale = 2.0f * reach * std::tan(Radians(std::clamp(f.width, 0.0f, 170.0f)) * 0.5f) / sprite->size().x;
    glm::vec2 half = sprite->size() * 0.5f * scale;
    glm::vec3 at = eye + d * reach;
    list.AddQuad(sprite->texture,
                 {at - right * half.x - up * half.y, at + right * half.x - up * half.y, at + right * half.x + up * half.y,
                  at - right * half.x + up * half.y},
                 {uv.u0, glm::vec2(uv.u1.x, uv.u0.y), uv.u1, glm::vec2(uv.u0.x, uv.u1.y)}, f.color, {uv.u0, uv.u1});
  }
  for (const Band& b : s.bands) {
    SpriteRef sprite = Assets().FindSprite(b.sprite);
    SpriteUv uv;
    if (!sprite || !UvOf(*sprite, uv) || b.repeats <= 0) continue;
    float span = 360.0f / static_cast<float>(b.repeats);
    // Limited to 80 degrees either way because the tangent grows without bound towards 90.
    float bottom = reach * std::tan(Radians(std::clamp(b.bottom, -80.0f, 80.0f)));
    // With no height given, the tile's arc length times the sprite's shape is used: 6 repeats span
    // 60 degrees, about 1.05 of reach, so a 4:1 sprite stands about 0.26 of reach tall.
    float top = b.height > 0.0f ? reach * std::tan(Radians(std::clamp(b.bottom + b.height, -80.0f, 80.0f)))
                                : bottom + reach * Radians(span) * sprite->size().y / sprite->size().x;
    for (int tile = 0; tile < b.repeats; ++tile) {
      for (int c = 0; c < kBandColumns; ++c) {
        float t0 = static_cast<float>(c) / kBandColumns, t1 = static_cast<float>(c + 1) / kBandColumns;
        // A column's end share is the next one's start, and a tile's last edge is the next tile's
        // first, so the ring has no gaps.
        float a0 = Radians(b.yaw + span * (static_cast<float>(tile) + t0));
        float a1 = Radians(b.yaw + span * (static_cast<float>(tile) + t1));
        glm::vec3 p0 = eye + glm::vec3(std::sin(a0), 0.0f, std::cos(a0)) * reach;
        glm::vec3 p1 = eye + glm::vec3(std::sin(a1), 0.0f, std::cos(a1)) * reach;
        // The sprite is cut into the same shares as the arc, so each column shows its own eighth.
        float u0 = uv.u0.x + (uv.u1.x - uv.u0.x) * t0, u1 = uv.u0.x + (uv.u1.x - uv.u0.x) * t1;
        list.AddQuad(sprite->texture,
                     {p0 + worldUp * bottom, p1 + worldUp * bottom, p1 + worldUp * top, p0 + worldUp * top},
                     {glm::vec2(u0, uv.u0.y), glm::vec2(u1, uv.u0.y), glm::vec2(u1, uv.u1.y), glm::vec2(u0, uv.u1.y)}, b.color,
                     {uv.u0, uv.u1});
      }
    }
  }
}

}  // namespace engine
