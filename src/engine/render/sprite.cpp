/*
 * Finds a sprite's named anchors and builds sprites at run time.
 */
#include "engine/render/sprite.h"

#include "engine/render/texture.h"

namespace engine {

std::optional<glm::vec2> Sprite::Anchor(std::string_view anchorName) const {
  for (auto& [n, offset] : anchors) {
    if (n == anchorName) return offset;
  }
  return std::nullopt;
}

// The extent stays zero, so size() works from the rectangle: 200 pixels at 100 per unit are 2
// units.
SpriteRef Sprite::FromTexture(std::shared_ptr<Texture> texture, PixelRect rect, glm::vec2 pivot, float pixelsPerUnit) {
  auto s = std::make_shared<Sprite>();
  s->texture = std::move(texture);
  s->rect = rect;
  s->pivot = pivot;
  s->pixelsPerUnit = pixelsPerUnit;
  return s;
}

}  // namespace engine
