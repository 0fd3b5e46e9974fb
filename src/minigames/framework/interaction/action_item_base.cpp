/*
 * Turns pointer events into the handling of a carried item: starting a drag lifts its pictures and
 * counts a try, dragging moves it with the pointer, and letting go slides it home or to its
 * sticking target. The condition chooses the path: Clickable items answer to OnPointerDown alone,
 * and rubbed ones can complete while still in hand. Both the movement count and the end of the
 * slide lead to CompleteDrag.
 */
#include "minigames/framework/interaction/action_item_base.h"

#include "engine/core/tween.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace minigames {

ActionItemBase::ActionItemBase(Settings s) : config(std::move(s)), isInteractable(config.isInteractable) {}

void ActionItemBase::OnCreated() {
  sprites.clear();
  for (auto* sprite : object().GetAllInChildren<engine::SpriteRenderer>(true)) sprites.emplace_back(*sprite);
  // Home is where the item stands at creation; moving it later does not change where it slides
  // back to.
  defaultPosition = transform().position();
  if (auto* camera = engine::Camera::main()) cam = *camera;
}

engine::SpriteRenderer* ActionItemBase::MainSprite() const { return sprites.empty() ? nullptr : sprites.front().get(); }

engine::ListenerId ActionItemBase::AddOnCompleteDrag(std::function<void(ActionItemBase&)> listener) {
  return OnCompleteDrag.Add(std::move(listener));
}

void ActionItemBase::RemoveOnCompleteDrag(engine::ListenerId id) { OnCompleteDrag.Remove(id); }

void ActionItemBase::SetInteractable(bool state) { isInteractable = state; }

void ActionItemBase::OnBeginDrag(engine::PointerEventData&) {
  // A tapped tool is not picked up: its drawing order would never come down again.
  if (!isInteractable || config.condition == ActionCondition::Clickable) return;
  IncreaseSpriteOrder(OrderIncrementer);
  OnStartDrag(*this);
  ++tryCount;
}

void ActionItemBase::OnDrag(engine::PointerEventData& e) {
  dragDelta = e.delta;
  if (!isInteractable || config.condition == ActionCondition::Clickable) return;
  engine::Camera* camera = cam ? cam.get() : engine::Camera::main();
  if (!camera) return;
  glm::vec3 world = camera->ScreenToWorldPoint(glm::vec3(e.position, 0.0f));
  glm::vec3 at = transform().position();
  // Only x and y follow the pointer, so the item keeps its own depth.
  transform().SetPosition({world.x, world.y, at.z});
  CheckDragCount();
}

void ActionItemBase::CheckDragCount() {
  // A DragNDrop item is counted only after SetDragging(true); a rubbed one is counted regardless.
  if (!isDragging && config.condition != ActionCondition::ContinuousDragging) return;
  ++currentDragPoints;
  // With the default limit of 100, the hundredth counted movement completes the item, and later
  // ones complete it again until ResetDragPoints.
  if (static_cast<float>(currentDragPoints) >= config.maxDragPoints) CompleteDrag();
}

void ActionItemBase::OnEndDrag(engine::PointerEventData&) {
  if (!isInteractable || config.condition == ActionCondition::Clickable) return;
  DecreaseSpriteOrder(OrderIncrementer);
  const ClickerHelper& helper = config.clickerHelper;
  bool sticking = helper.isSticking && helper.target;
  glm::vec3 destination = defaultPosition;
  engine::Camera* camera = cam ? cam.get() : engine::Camera::main();
  if (sticking && camera) {
    glm::vec3 spot = helper.target->transform().position();
    destination = camera->ScreenToWorldPoint({spot.x, spot.y, transform().position().z});
  }
  // Stops a new grab during the slide. The callback lifts the lock, but a sticking item stays
  // locked until SetInteractable(true).
  if (config.condition != ActionCondition::ContinuousDragging) isInteractable = false;
  engine::Ref<ActionItemBase> self = *this;
  engine::tween::MoveTo(transform(), destination, config.snapTime)
      .Ease(config.easyType)
      .OnComplete([self, sticking] {
        if (!self) return;
        if (!sticking) self->isInteractable = true;
        self->CompleteDrag();
      });
}

void ActionItemBase::OnPointerDown(engine::PointerEventData&) {
  if (!isInteractable || config.condition != ActionCondition::Clickable) return;
  ++tryCount;
  OnClick(*this);
  // Locked after the listeners have run, so a listener that enables the item again is overridden
  // here.
  if (config.oneTimeClick) isInteractable = false;
}

void ActionItemBase::CompleteDrag() { OnCompleteDrag(*this); }

void ActionItemBase::OnActionPointReached(ActionPointBase& point) { OnPointReached(point, *this); }

void ActionItemBase::IncreaseSpriteOrder(int increaseFor) {
  for (auto& sprite : sprites) {
    if (sprite) sprite->SetSortingOrder(sprite->sortingOrder() + increaseFor);
  }
}

// Both calls need the same amount to cancel out: order 5 rises to 105 and returns to 5.
void ActionItemBase::DecreaseSpriteOrder(int decreaseFor) { IncreaseSpriteOrder(-decreaseFor); }

}  // namespace minigames
