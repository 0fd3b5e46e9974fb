/*
 * Puts a shared mesh into the scene with a tint and an optional picture. Emit gathers mesh,
 * transform, tint and picture into one draw, preferring a texture over a sprite. A sprite given by
 * name is found on first need and then kept, and the setters reset that state so the next need
 * sees the new choice.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/asset_store.h"

namespace engine {
namespace {

// Boxes the eight moved corners, so a rotated mesh gets a box that may be looser than its shape.
Bounds WorldBox(const Bounds& local, const glm::mat4& toWorld) {
  Bounds out;
  if (!local.valid) return out;
  for (int i = 0; i < 8; ++i) {
    // Each bit of i picks max or min on one axis: 5 takes max x, min y and max z.
    glm::vec3 p((i & 1) ? local.max.x : local.min.x, (i & 2) ? local.max.y : local.min.y, (i & 4) ? local.max.z : local.min.z);
    out.Add(glm::vec3(toWorld * glm::vec4(p, 1.0f)));
  }
  return out;
}

}  // namespace

MeshRenderer::MeshRenderer(Settings s) : Drawable(s.sortingLayer, s.sortingOrder, MaskInteraction::None), config(std::move(s)) {
  if (config.spriteRef) {
    resolved = config.spriteRef;
    looked = true;
  } else {
    looked = config.sprite.empty();
  }
}

void MeshRenderer::SetSprite(std::string_view name) {
  config.sprite = std::string(name);
  config.spriteRef.reset();
  // Emit would otherwise go on using the texture instead of the sprite.
  config.texture.reset();
  resolved.reset();
  looked = config.sprite.empty();
}

void MeshRenderer::SetTexture(std::shared_ptr<Texture> texture) {
  config.texture = std::move(texture);
  config.sprite.clear();
  config.spriteRef.reset();
  resolved.reset();
  looked = true;
}

const Sprite* MeshRenderer::sprite() const {
  if (!looked) {
    // Set before the search, so a name that is not found is not searched for again.
    looked = true;
    resolved = Assets().FindSprite(config.sprite);
  }
  return resolved.get();
}

glm::ivec2 MeshRenderer::pictureSize() const {
  if (config.texture) return {config.texture->width(), config.texture->height()};
  if (const Sprite* s = sprite()) return {s->rect.w, s->rect.h};
  return {0, 0};
}

bool MeshRenderer::WorldBounds(Bounds& out) const {
  if (!config.mesh) return false;
  out = WorldBox(config.mesh->LocalBounds(), transform().localToWorld());
  return out.valid;
}

glm::vec3 MeshRenderer::SortPoint() const {
  Bounds b;
  // Without usable bounds it sorts by its own position.
  if (!WorldBounds(b)) return transform().position();
  return (b.min + b.max) * 0.5f;
}

void MeshRenderer::Emit(DrawList& list) const {
  if (!config.mesh) return;
  DrawList::MeshDraw draw;
  draw.mesh = config.mesh;
  draw.toWorld = transform().localToWorld();
  draw.color = config.color;
  draw.lit = config.lit;
  if (config.texture) {
    draw.texture = config.texture;
  } else if (const Sprite* s = sprite(); s && s->texture && s->texture->width() > 0 && s->texture->height() > 0) {
    glm::vec2 size(s->texture->width(), s->texture->height());
    draw.texture = s->texture;
    // Pixels become shares of the sheet: x 64 and width 32 on a sheet 256 wide give 0.25 to 0.375.
    draw.uvRect = {glm::vec2(s->rect.x, s->rect.y) / size, glm::vec2(s->rect.x + s->rect.w, s->rect.y + s->rect.h) / size};
  }
  list.AddMesh(std::move(draw), solid() ? DepthMode::TestWrite : DepthMode::Test);
}

}  // namespace engine
