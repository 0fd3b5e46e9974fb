/*
 * Shows the ride's state on the cabins and the handle, and turns a tap into OnSpinHandleClick. It
 * decides nothing about prizes: cabins are addressed by the index of the prize they carry, and an
 * index outside the list is ignored.
 */
#include "economy/wheels/spinn_wheel_view.h"

#include "economy/wheels/cabine_view.h"
#include "engine/animation/animator.h"
#include "engine/core/tween.h"

namespace economy {

void SpinnWheelView::InitBaskets(const std::vector<foundation::PrizeModel>& prizes) {
  // Stops at the shorter list, so spare prizes get no cabin and spare cabins are left alone.
  for (size_t i = 0; i < prizes.size() && i < settings.basketImg.size(); ++i) InitBasket(static_cast<int>(i), prizes[i]);
}

void SpinnWheelView::InitBasket(int index, const foundation::PrizeModel& prize) {
  if (index < 0 || static_cast<size_t>(index) >= settings.basketImg.size()) return;
  if (CabineView* cabin = settings.basketImg[index].get()) cabin->Init(prize.sprite, prize.amount);
}

void SpinnWheelView::Click() {
  // Clears any shine left from the last ride before listeners hear of the tap.
  for (auto& cabin : settings.basketImg) {
    if (cabin) cabin->ActiveShine(false);
  }
  OnSpinHandleClick();
}

void SpinnWheelView::BasketShine(int index, std::function<void()> onComplete) {
  if (index < 0 || static_cast<size_t>(index) >= settings.basketImg.size()) return;
  engine::Ref<CabineView> cabin = settings.basketImg[index];
  if (cabin) cabin->ActiveShine(true);
  // The callback runs even if the cabin has gone meanwhile, because the ride is finished there.
  engine::tween::DelayedCall(kShineTime, [cabin, onComplete] {
    if (cabin) cabin->ActiveShine(false);
    if (onComplete) onComplete();
  });
}

glm::vec3 SpinnWheelView::GetBasketTransform(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= settings.basketImg.size()) return glm::vec3(0.0f);
  CabineView* cabin = settings.basketImg[index].get();
  if (!cabin) return glm::vec3(0.0f);
  if (engine::SpriteRenderer* image = cabin->PrizeImage()) return image->transform().position();
  return cabin->transform().position();
}

void SpinnWheelView::SetActiveHandleGlow(bool active) {
  engine::Animator* glow = settings.handleGlowAnimator.get();
  if (!glow) return;
  if (active) {
    glow->SetTrigger(kGlowTrigger);
  } else {
    // A trigger still waiting would start the glow again right after the idle state is played.
    glow->ResetTrigger(kGlowTrigger);
    glow->Play(kIdleState);
  }
}

void SpinnWheelView::SetHandleReady() {
  if (settings.handle) settings.handle->SetSprite(settings.handleReady);
}

void SpinnWheelView::SetHandlePlay() {
  if (settings.handle) settings.handle->SetSprite(settings.handlePlay);
}

}  // namespace economy
