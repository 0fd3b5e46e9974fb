/*
 * Fits each prize picture to one width and cancels the wheel's turn by writing back, every late
 * tick, the rotation taken at creation.
 */
#include "economy/wheels/cabine_view.h"

#include <algorithm>

namespace economy {

void CabineView::OnCreated() {
  startScale = transform().localScale().x;
  rotation = transform().rotation();
}

// The cabins hang level whatever angle the wheel has turned to.
void CabineView::LateTick() { transform().SetRotation(rotation); }

void CabineView::Init(const std::string& sprite, int count) {
  if (engine::SpriteRenderer* image = settings.prizeImg.get()) {
    image->SetSprite(sprite);
    if (const engine::Sprite* shown = image->sprite()) {
      // With defaultSize 64, a sprite 1.28 units wide gets scale 64 / 128 = 0.5; the floor keeps a
      // zero width from dividing by zero.
      float width = std::max(shown->size().x, 1e-3f);
      image->transform().SetLocalScale(settings.defaultSize / (width * 100.0f));
    }
  }
  if (engine::TextRenderer* label = settings.countLabel.get()) label->SetText(std::to_string(count));
}

void CabineView::ActiveShine(bool active) {
  if (engine::Object* shine = settings.shine.get()) shine->SetActive(active);
}

}  // namespace economy
