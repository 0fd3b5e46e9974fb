/*
 * Remembers the friend the ring overlaps while it flies, and offers itself to that friend once the
 * boat asks after landing.
 */
#include "minigames/firestation/boat/lifebuoy.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/firestation/boat/not_save_character_in_water.h"

namespace firestation {

void Lifebuoy::OnTriggerEnter(engine::Collider& other) {
  if (auto* c = other.object().Get<NotSaveCharacterInWater>()) character = *c;
}

void Lifebuoy::OnTriggerExit(engine::Collider& other) {
  if (other.object().Get<NotSaveCharacterInWater>()) character = nullptr;
}

NotSaveCharacterInWater* Lifebuoy::isHitOnCharacter() {
  NotSaveCharacterInWater* c = character.get();
  // Asking has effects: a willing friend starts moving to the ring at once, and an unwilling one
  // raises its wrong-character event.
  if (c && c->EnterLifesaver(*this)) return c;
  return nullptr;
}

void Lifebuoy::SetSortingOrder(int order) {
  if (settings.spriteRenderer) settings.spriteRenderer->SetSortingOrder(order);
  if (settings.frontSpriteRenderer) settings.frontSpriteRenderer->SetSortingOrder(order + 1);
}

void Lifebuoy::Destroy() {
  OnDestroyLifesaver();
  object().Destroy();
}

}  // namespace firestation
