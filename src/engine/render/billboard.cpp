/*
 * Draws a sprite as a quad turned to the camera. SetSprite stores a name or a ready sprite, and
 * sprite() looks a name up on first need and remembers the answer, even a miss, until SetSprite is
 * called again. Corners builds the quad from the view's axes; Emit pairs it with texture
 * coordinates, while WorldBounds gives a box that holds for any view direction.
 */
#include "engine/render/billboard.h"

#include <algorithm>

#include "engine/render/asset_store.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr glm::vec3 kWorldUp{0.0f, 1.0f, 0.0f};

// A vector too short to have a direction gives the fallback instead of a division by nearly zero.
glm::vec3 Unit(glm::vec3 v, glm::vec3 otherwise) {
  float l = glm::length(v);
  return l > 1e-5f ? v / l : otherwise;
}

}  // namespace

// The base is built before config, so the sorting fields are read from the settings before they
// are moved away.
Billboard::Billboard(Settings s) : Drawable(s.sortingLayer, s.sortingOrder, MaskInteraction::None), config(std::move(s)) {
  if (config.spriteRef) {
    SetSprite(config.spriteRef);
  } else {
    SetSprite(config.sprite);
  }
}

void Billboard::SetSprite(std::string_view name) {
  // The copy is made before the assignment, which matters because the constructor passes a view of
  // config.sprite itself.
  config.sprite = std::string(name);
  config.spriteRef.reset();
  resolved.reset();
  looked = config.sprite.empty();
}

void Billboard::SetSprite(SpriteRef s) {
  config.sprite = s ? s->name : std::string();
  // Holding the sprite also counts as outside use in Atlas::pagesInUse when it came from a sheet.
  config.spriteRef = s;
  resolved = std::move(s);
  looked = true;
}

const Sprite* Billboard::sprite() const {
  if (!looked) {
    // Set before the lookup's result is known, so a missing sprite is not searched for on every
    // draw.
    looked = true;
    resolved = Assets().FindSprite(config.sprite);
  }
  return resolved.get();
}

std::optional<std::array<glm::vec3, 4>> Billboard::Corners(glm::vec3 forward, glm::vec3 up) const {
  const Sprite* s = sprite();
  if (!s) return std::nullopt;
  // Left-handed: the camera's right is up x forward.
  glm::vec3 right = Unit(glm::cross(up, forward), {1, 0, 0});
  glm::vec3 axisUp = Unit(up, kWorldUp);
  if (config.facing == Facing::Upright) {
    // The camera's right laid level; a camera rolled onto its side falls back on its forward.
    glm::vec3 level = right - kWorldUp * glm::dot(right, kWorldUp);
    right = Unit(level, Unit(glm::cross(kWorldUp, forward), {1, 0, 0}));
    axisUp = kWorldUp;
  }
  glm::vec3 scale = transform().lossyScale();
  glm::vec2 lo = s->min(), hi = s->max();
  // Mirrors about the pivot, not the picture's middle: a span of -0.2 to 0.8 becomes -0.8 to 0.2.
  // Low stays below high, so the corner order holds.
  if (config.flipX) {
    std::swap(lo.x, hi.x);
    lo.x = -lo.x;
    hi.x = -hi.x;
  }
  glm::vec3 at = transform().position();
  glm::vec3 x = right * scale.x, y = axisUp * scale.y;
  return std::array<glm::vec3, 4>{at + x * lo.x + y * lo.y, at + x * hi.x + y * lo.y, at + x * hi.x + y * hi.y,
                                  at + x * lo.x + y * hi.y};
}

bool Billboard::WorldBounds(Bounds& out) const {
  const Sprite* s = sprite();
  if (!s) return false;
  // Whichever way it turns, it stays within its farthest corner's reach of its place.
  glm::vec2 lo = s->min(), hi = s->max();
  // For corners (-3, 0) and (1, 4) the farthest reach is (3, 4), length 5. Taking absolute values
  // makes flipX irrelevant here.
  float reach = glm::length(glm::max(glm::abs(lo), glm::abs(hi)));
  glm::vec3 scale = glm::abs(transform().lossyScale());
  reach *= std::max({scale.x, scale.y, scale.z});
  glm::vec3 at = transform().position();
  out = {};
  out.Add(at - glm::vec3(reach));
  out.Add(at + glm::vec3(reach));
  return true;
}

void Billboard::Emit(DrawList& list) const {
  const Sprite* s = sprite();
  if (!s || !s->texture) return;
  auto corners = Corners(list.view().forward, list.view().up);
  if (!corners) return;
  float w = static_cast<float>(s->texture->width()), h = static_cast<float>(s->texture->height());
  // The sizes are divisors below, so a texture without any draws nothing.
  if (w <= 0 || h <= 0) return;
  // A 64 by 64 rect at (128, 0) on a 256 by 256 page runs from (0.5, 0) to (0.75, 0.25).
  glm::vec2 u0(static_cast<float>(s->rect.x) / w, static_cast<float>(s->rect.y) / h);
  glm::vec2 u1(static_cast<float>(s->rect.x + s->rect.w) / w, static_cast<float>(s->rect.y + s->rect.h) / h);
  // Corners has only moved the quad's span; swapping the u values is what mirrors the picture
  // within it. The min and max below put the limits back in order.
  if (config.flipX) std::swap(u0.x, u1.x);
  list.SetDepth(DepthMode::TestWriteCutout, config.alphaCutoff);
  list.AddQuad(s->texture, *corners, {u0, glm::vec2(u1.x, u0.y), u1, glm::vec2(u0.x, u1.y)}, config.color,
               {glm::min(u0, u1), glm::max(u0, u1)});
}

}  // namespace engine

