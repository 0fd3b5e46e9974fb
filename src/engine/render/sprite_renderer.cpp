/*
 * Resolves a renderer's sprite, works out the rectangle it covers and adds it to a draw list in
 * one of three modes. A sprite given by name is looked up on first need and remembered until
 * SetSprite is called again; bounds, anchors and drawing all go through that one lookup.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/asset_store.h"

namespace engine {

SpriteRenderer::SpriteRenderer(Settings s)
    : Drawable(s.sortingLayer, s.sortingOrder, s.maskInteraction),
      tint(s.color),
      mirrorX(s.flipX),
      mirrorY(s.flipY),
      grey(s.greyscale),
      mode(s.drawMode),
      drawSize(s.size) {
  if (s.spriteRef) {
    SetSprite(std::move(s.spriteRef));
  } else {
    SetSprite(s.sprite);
  }
}

void SpriteRenderer::SetSprite(std::string_view n) {
  name = std::string(n);
  resolved.reset();
  // An empty name counts as looked up already, so the store is not asked for it.
  looked = name.empty();
}

void SpriteRenderer::SetSprite(SpriteRef s) {
  name = s ? s->name : std::string();
  resolved = std::move(s);
  looked = true;
}

const Sprite* SpriteRenderer::sprite() const {
  if (!looked) {
    // Set before the search, so a missing sprite is not searched for again at every draw.
    looked = true;
    resolved = Assets().FindSprite(name);
  }
  return resolved.get();
}

glm::vec2 SpriteRenderer::size() const {
  if (mode != SpriteDrawMode::Simple && drawSize != glm::vec2(0.0f)) return drawSize;
  const Sprite* s = sprite();
  return s ? s->size() : glm::vec2(0.0f);
}

bool SpriteRenderer::LocalBounds(glm::vec2& min, glm::vec2& max) const {
  const Sprite* s = sprite();
  if (!s) return false;
  if (mode == SpriteDrawMode::Simple) {
    min = s->min();
    max = s->max();
  } else {
    // The pivot keeps its share of the rectangle as the size changes: a pivot of (50, 0) in 100 by
    // 100 pixels, drawn at (4, 2), gives (-2, 0) to (2, 2).
    glm::vec2 share = s->pivot / glm::vec2(s->rect.w, s->rect.h);
    min = -share * size();
    max = min + size();
  }
  glm::vec2 sign(mirrorX ? -1.0f : 1.0f, mirrorY ? -1.0f : 1.0f);
  glm::vec2 a = min * sign, b = max * sign;
  // A flip swaps the two edges, so they are put in order again: -0.5 to 1.5 mirrored is 0.5 to
  // -1.5, stored as -1.5 to 0.5.
  min = glm::min(a, b);
  max = glm::max(a, b);
  return true;
}

std::optional<glm::vec3> SpriteRenderer::AnchorPosition(std::string_view anchor) const {
  const Sprite* s = sprite();
  if (!s) return std::nullopt;
  auto offset = s->Anchor(anchor);
  if (!offset) return std::nullopt;
  glm::vec2 p = *offset * glm::vec2(mirrorX ? -1.0f : 1.0f, mirrorY ? -1.0f : 1.0f);
  return transform().TransformPoint(glm::vec3(p, 0.0f));
}

bool SpriteRenderer::WorldBounds(Bounds& out) const {
  glm::vec2 min, max;
  if (!LocalBounds(min, max)) return false;
  out = Bounds::Of(transform().localToWorld(), min, max);
  return true;
}

void SpriteRenderer::Emit(DrawList& list) const {
  const Sprite* s = sprite();
  if (!s) return;
  list.SetGreyscale(grey);
  const glm::mat4& m = transform().localToWorld();
  switch (mode) {
    case SpriteDrawMode::Simple: list.AddSprite(*s, m, tint, mirrorX, mirrorY); break;
    case SpriteDrawMode::Sliced: list.AddSliced(*s, m, size(), tint, mirrorX, mirrorY); break;
    case SpriteDrawMode::Tiled: list.AddTiled(*s, m, size(), tint, mirrorX, mirrorY); break;
  }
}

}  // namespace engine
