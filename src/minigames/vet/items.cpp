/*
 * Gives the carried tools their reactions: a glass or biscuit used up step by step, a tube that
 * empties and leaves a splash, a mask that slides, a needle that returns home. Step counts are
 * kept in index, while timed changes run as tweens. Callbacks that fire after a tween hold a Ref
 * and test it, because the object may be gone by then.
 */
#include "minigames/vet/items.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"

namespace vet {

void Food::SetFollowObject(engine::Object* target) {
  positionToFollow = target ? engine::Ref<engine::Object>(*target) : engine::Ref<engine::Object>{};
}

void Food::Tick() {
  if (auto* target = positionToFollow.get()) transform().SetPosition(target->transform().position());
}

void Food::Initialize(int drinksForEmptyBottle, float moveSpritePositionFor) {
  parts.drinksNeededToEmpty = drinksForEmptyBottle;
  // The shift can be raised but not lowered: with the default 0.07, passing 0.05 keeps 0.07 and
  // passing 0.1 gives 0.1.
  parts.movePositionFor = std::max(parts.movePositionFor, moveSpritePositionFor);
}

void Food::Use(float scaleDrinkFor) {
  engine::SpriteRenderer* water = parts.spriteToScale.get();
  if (!water) return;
  engine::Transform& t = water->transform();
  engine::Ref<Food> self = *this;
  engine::Ref<engine::SpriteRenderer> waterRef = *water;
  engine::tween::ScaleY(t, t.localScale().y - scaleDrinkFor, config.snapTime);
  // A sip counts only when its move ends, so index lags behind the call by snapTime. With
  // drinksNeededToEmpty at 3, the end of the third sip brings index to 3 and hides the water.
  engine::tween::LocalMoveY(t, t.localPosition().y - parts.movePositionFor, config.snapTime).OnComplete([self, waterRef] {
    if (!self) return;
    ++self->index;
    if (self->index >= self->parts.drinksNeededToEmpty && waterRef) waterRef->object().SetActive(false);
  });
}

void Food::Use() {
  if (parts.spritesToChange.empty() || index > static_cast<int>(parts.spritesToChange.size()) - 1) return;
  if (auto* main = MainSprite()) main->SetSprite(parts.spritesToChange[index]);
  ++index;
}

void SunCream::IncreaseState() {
  if (parts.states.empty()) return;
  auto* main = MainSprite();
  // With three states, the calls show pictures 0, 1 and 2 in turn; index stops at 2, and further
  // calls show the last picture again.
  if (index + 1 < static_cast<int>(parts.states.size())) {
    if (main) main->SetSprite(parts.states[index]);
    ++index;
  } else if (main) {
    main->SetSprite(parts.states.back());
  }
}

engine::SpriteRenderer& SunCream::CreamPie(engine::Object& point, int sortingOrder, const std::string& layer) {
  engine::Object& splash = scene().Create("Cream");
  splash.transform().SetPosition(point.transform().position());
  glm::vec3 e = transform().euler();
  splash.transform().SetEuler({e.x, e.y, e.z + engine::Rand().Range(0.0f, 180.0f)});
  auto& picture = splash.Add<engine::SpriteRenderer>(
      engine::SpriteRenderer::Settings{.sprite = parts.cream, .sortingLayer = layer, .sortingOrder = sortingOrder});
  splash.SetParent(&point, true);
  return picture;
}

engine::Tween Thermometer::SetTemperature(bool up, float time) {
  if (!mask) return {};
  // The step starts from where the mask is now, so two finished calls up raise it by 2.0 in all.
  glm::vec3 at = mask->transform().position();
  at.y += up ? MoveMaskFor : -MoveMaskFor;
  return engine::tween::MoveTo(mask->transform(), at, time);
}

engine::Tween Thermometer::FadeOut(float time) {
  glm::vec3 at = transform().position();
  engine::tween::MoveTo(transform(), at + glm::vec3(-2.0f, 1.0f, 0.0f), time);
  // Only the shrinking is returned; the drift runs beside it for the same time, so waiting on this
  // tween covers both.
  return engine::tween::ScaleTo(transform(), 0.0f, time);
}

Piler::Piler(ActionItemBase::Settings s, engine::Animator* animator, engine::Object* particles) : ActionItemBase(std::move(s)) {
  if (animator) anim = *animator;
  if (particles) sparkle = *particles;
}

Plaster::Plaster(ActionItemBase::Settings s, engine::SpriteRenderer& picture) : ActionItemBase(std::move(s)), picture(picture) {}

void Needle::OnEndDrag(engine::PointerEventData&) {
  DecreaseSpriteOrder(OrderIncrementer);
  isInteractable = false;
  engine::Ref<Needle> self = *this;
  engine::tween::MoveTo(transform(), defaultPosition, config.snapTime).Ease(config.easyType).OnComplete([self] {
    if (self) self->isInteractable = true;
  });
}

}  // namespace vet
