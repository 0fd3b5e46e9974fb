/*
 * Places the clinic's sore spots on a patient's anchors and changes how the fading ones look.
 * Initialize pairs anchors with waiting spots by type and moves each matched spot from the waiting
 * list to the placed list. The picture methods of a fading spot tolerate a missing sprite.
 */
#include "minigames/vet/wounds.h"

#include "characters/views/character_blueprint.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"

namespace vet {

WoundFadeBase::WoundFadeBase(ActionPointBase::Settings point, WoundType type, engine::SpriteRenderer& picture, engine::Animator* anim)
    : WoundBase(point, type), spriteRenderer(picture) {
  if (anim) animator = *anim;
}

float WoundFadeBase::Alpha() const { return spriteRenderer ? spriteRenderer->color().a : 0.0f; }

// The animator is stopped for each type, before the early return for a Wound. Fades add up, since
// each starts from the current alpha: 1.0 faded twice by 0.25 leaves 0.5.
void WoundFadeBase::SetFade(float fadeFor) {
  if (auto* anim = animator.get(); anim && anim->enabled()) anim->SetEnabled(false);
  if (woundType == WoundType::Wound || !spriteRenderer) return;
  engine::Color c = spriteRenderer->color();
  c.a -= fadeFor;
  spriteRenderer->SetColor(c);
}

void WoundFadeBase::SetColor(engine::Color color) {
  if (woundType == WoundType::Wound || !spriteRenderer) return;
  spriteRenderer->SetColor(color);
}

// No value means the view has no transporter; an empty list means nothing matched.
std::optional<std::vector<WoundBase*>> WoundSetter::Initialize(characters::CharacterBlueprint& character) {
  auto* transporter = character.object().Get<WoundTransporter>();
  if (!transporter) {
    engine::log::Info("{}", kNoTransporters);
    return std::nullopt;
  }
  transporters = transporter->Transporters();
  for (const WoundAnchor& anchor : transporters) {
    if (!anchor.point) continue;
    auto it = std::find_if(woundsToSet.begin(), woundsToSet.end(),
                           [&](const engine::Ref<WoundBase>& w) { return w && w->GetWoundType() == anchor.comparer; });
    if (it == woundsToSet.end()) continue;
    WoundBase& wound = **it;
    engine::Transform& at = anchor.point->transform();
    wound.transform().SetPosition(at.position());
    wound.transform().SetRotation(at.rotation());
    wound.object().SetParent(anchor.point.get(), true);
    wound.SetWoundSpot(anchor.value);
    currentWounds.emplace_back(wound);
    // A used spot leaves the waiting list, so a second anchor of the same type takes the next one.
    // Two SewPoint anchors and three such spots: the first two are placed in list order, the third
    // keeps waiting.
    woundsToSet.erase(it);
  }
  std::vector<WoundBase*> placed;
  for (auto& w : currentWounds) {
    if (w) placed.push_back(w.get());
  }
  return placed;
}

void SpriteDisabler::Show(bool state) {
  for (auto& sprite : sprites) {
    if (sprite) sprite->SetEnabled(state);
  }
}

}  // namespace vet
