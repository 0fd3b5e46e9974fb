/*
 * Gives a mask its shape, in local and world bounds and as quads for a draw list. A sprite is
 * looked up by name on first need and then remembered; with no sprite at all, a centred rectangle
 * takes its place.
 */
#include "engine/render/sprite_mask.h"

#include "engine/render/asset_store.h"
#include "engine/render/sorting_layers.h"

namespace engine {

SpriteMask::SpriteMask(Settings s) : config(std::move(s)) {
  // The layer names become indices once, here; an unknown one is logged and counts as Default.
  back[0] = SortingLayerIndex(config.backLayer);
  back[1] = config.backOrder;
  front[0] = SortingLayerIndex(config.frontLayer);
  front[1] = config.frontOrder;
  if (config.spriteRef) {
    SetSprite(config.spriteRef);
  } else {
    SetSprite(config.sprite);
  }
}

void SpriteMask::SetSprite(std::string_view name) {
  // The name may be a view of config.sprite itself, as from the constructor, so it is copied
  // before the assignment.
  config.sprite = std::string(name);
  config.spriteRef.reset();
  resolved.reset();
  looked = config.sprite.empty();
}

void SpriteMask::SetSprite(SpriteRef s) {
  config.sprite = s ? s->name : std::string();
  resolved = std::move(s);
  config.spriteRef = resolved;
  looked = true;
}

const Sprite* SpriteMask::sprite() const {
  if (!looked) {
    looked = true;
    resolved = Assets().FindSprite(config.sprite);
  }
  return resolved.get();
}

bool SpriteMask::LocalBounds(glm::vec2& min, glm::vec2& max) const {
  if (const Sprite* s = sprite()) {
    min = s->min();
    max = s->max();
    return true;
  }
  // Only an empty name gives the rectangle: a named sprite that is missing has no bounds. A
  // rectSize of (2, 1) runs from (-1, -0.5) to (1, 0.5).
  if (config.sprite.empty() && config.rectSize.x > 0 && config.rectSize.y > 0) {
    min = -config.rectSize * 0.5f;
    max = config.rectSize * 0.5f;
    return true;
  }
  return false;
}

bool SpriteMask::WorldBounds(Bounds& out) const {
  glm::vec2 min, max;
  if (!LocalBounds(min, max)) return false;
  out = Bounds::Of(transform().localToWorld(), min, max);
  return true;
}

void SpriteMask::EmitShape(DrawList& list) const {
  const glm::mat4& m = transform().localToWorld();
  if (const Sprite* s = sprite()) {
    list.AddSprite(*s, m, Color::White());
    return;
  }
  glm::vec2 min, max;
  if (!LocalBounds(min, max)) return;
  auto at = [&](float x, float y) { return glm::vec3(m * glm::vec4(x, y, 0.0f, 1.0f)); };
  list.AddQuad(nullptr, {at(min.x, min.y), at(max.x, min.y), at(max.x, max.y), at(min.x, max.y)},
               {glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.5f), glm::vec2(0.5f)}, Color::White());
}

}  // namespace engine
