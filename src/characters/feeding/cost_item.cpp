/*
 * Answers a touch on a stall item in two steps: pressing down plays a squash and a tap sound, and
 * the completed click raises OnClick for whoever subscribed. The tag is dressed once at scene
 * start from costType, and no price is checked here.
 */
#include "characters/feeding/cost_item.h"

#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/tween.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"

namespace characters {

namespace {

// Width grows by 1 / 0.85, about 1.18, while height shrinks to 0.85, so the area stays the same.
constexpr float kSquash = 0.85f;
constexpr float kSquashSeconds = 0.08f;
constexpr float kSpringSeconds = 0.25f;

}  // namespace

void CostItem::OnSceneStart() {
  restScale = transform().localScale();
  if (costType == CostType::Coin) {
    if (auto* tag = priceTagBackground.get()) tag->SetSprite(coinSprite);
    if (auto* label = priceText.get()) label->SetText(std::to_string(costAmount));
  } else if (auto* tag = priceTagBackground.get()) {
    tag->SetSprite(adSprite);
  }
}

void CostItem::OnPointerDown(engine::PointerEventData&) {
  // Quick taps can land while the last squash still runs; restarting from restScale keeps the
  // deformation from piling up.
  engine::tween::Cancel(squashTween);
  transform().SetLocalScale(restScale);
  engine::Ref<CostItem> self(this);
  squashTween = engine::tween::ScaleTo(transform(), restScale * glm::vec3(1.0f / kSquash, kSquash, 1.0f), kSquashSeconds)
                    .OnComplete([self] {
                      self.IfAlive([](CostItem& c) {
                        c.squashTween = engine::tween::ScaleTo(c.transform(), c.restScale, kSpringSeconds)
                                            .Ease(engine::Ease::OutBack)
                                            .id();
                      });
                    })
                    .id();
  if (auto* audio = engine::AudioSystem::Find()) audio->PlayClipAtPoint(audio->Clip("tap"), transform().position());
}

void CostItem::OnItemClick() {
  engine::log::Debug("Item Clicked....");
  OnClick(*this);
}

}  // namespace characters
