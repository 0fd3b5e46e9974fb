/*
 * Keeps no state between calls: each paint copies the slot's look onto its SpriteRenderer.
 */
#include "engine/animation/slot_sprites.h"

#include "engine/render/sprite_renderer.h"

namespace engine {

SlotPainter SpritePainter() {
  return [](Object& slot, const SlotLook& look) {
    // The reference keeps the resulting temporary string alive for the whole call.
    const std::string& shown = look.visible ? look.sprite : std::string();
    auto* sprite = slot.Get<SpriteRenderer>();
    if (!sprite) sprite = &slot.Add<SpriteRenderer>(SpriteRenderer::Settings{.sprite = shown});
    if (sprite->spriteName() != shown) sprite->SetSprite(shown);
    sprite->SetColor(Color{look.colour.r, look.colour.g, look.colour.b, look.colour.a});
    // An empty layer name leaves the renderer's layer alone.
    if (!look.sortingLayer.empty()) sprite->SetSortingLayer(look.sortingLayer);
    sprite->SetSortingOrder(look.order);
  };
}

}  // namespace engine
