/*
 * Runs the feeding loop by listening to food pieces and stall items. A carried piece reports its
 * moves, which open or close the friend's mouth, and its drop either starts the eating routine or
 * sends the piece back. Eating switches the piece's tracker off, plays the sequence and then
 * returns the same object to its dish, so pieces are reused rather than destroyed. Stall taps add
 * pieces through the same MakeFood and Listen pair.
 */
#include "characters/feeding/feeding_controller.h"

#include "characters/drag/drag_drop_tracker.h"
#include "characters/feeding/character_feeding_controller.h"
#include "characters/feeding/cost_item.h"
#include "characters/feeding/food_object.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/tween.h"

namespace characters {

void FeedingController::OnSceneStart() {
  for (auto& item : shopItems) {
    if (CostItem* shop = item.get()) shop->OnClick.Add(*this, &FeedingController::ShopItemClicked);
  }
  for (auto& dish : dishes) {
    if (!dish) continue;
    if (FoodObject* food = MakeFood(*dish)) {
      food->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
      Listen(*food);
    }
  }
}

// Parents the new piece to the dish, so local position zero is its resting place. Returns null
// without a template or when the built object has no FoodObject, and callers must check.
FoodObject* FeedingController::MakeFood(engine::Object& dish) {
  if (!foodTemplate) return nullptr;
  engine::Object& made = scene().Instantiate(foodTemplate, "Food", &dish);
  return made.Get<FoodObject>();
}

// Call it once per piece: the eaten piece comes back as the same object with these listeners still
// attached.
void FeedingController::Listen(FoodObject& food) {
  food.OnFoodMove.Add(*this, &FeedingController::FoodMoved);
  food.OnFoodDrop.Add(*this, &FeedingController::FoodDropped);
}

void FeedingController::SetFoodNear(bool near) {
  if (auto* feeder = characterFeedingController.get(); feeder && feeder->animator) {
    feeder->animator->SetBool(CharacterFeedingController::kFoodNear, near);
  }
}

void FeedingController::FoodMoved(FoodObject& food) {
  engine::log::Debug("Checking Collision");
  auto* feeder = characterFeedingController.get();
  SetFoodNear(feeder && feeder->Contains(food.transform().position()));
}

void FeedingController::FoodDropped(FoodObject& food) {
  auto* feeder = characterFeedingController.get();
  if (feeder && feeder->Contains(food.transform().position())) {
    StartRoutine(AnimateEating(engine::Ref<FoodObject>(food)));
    return;
  }
  SetFoodNear(false);
  food.ResturnToDish();
}

engine::Routine FeedingController::AnimateEating(engine::Ref<FoodObject> food) {
  auto* feeder = characterFeedingController.get();
  if (!feeder || !food) co_return;
  // A piece on its way into the mouth is not for grabbing.
  if (auto* tracker = food->dragDropTracker.get()) tracker->SetEnabled(false);
  if (auto* animator = feeder->animator.get()) {
    // A trigger left unconsumed from the previous piece could otherwise play at the start of this
    // one.
    animator->ResetTrigger(CharacterFeedingController::kFoodReleased);
    animator->ResetTrigger(CharacterFeedingController::kHappy);
  }
  SetFoodNear(true);
  glm::vec3 mouth = feeder->mouth ? feeder->mouth->transform().position() : feeder->transform().position();
  engine::tween::MoveTo(food->transform(), mouth, kFlyToMouthSeconds);
  co_await engine::Seconds{kFlyToMouthSeconds};
  // The piece may have been destroyed during the wait, so the reference is tested again.
  if (!food) co_return;
  engine::tween::ScaleTo(food->transform(), 0.0f, kSwallowSeconds);
  co_await engine::NextFrame{};
  if (feeder->animator) feeder->animator->SetTrigger(CharacterFeedingController::kFoodReleased);
  // The 0.2 second swallow ends within these 0.5 seconds, so the shrink is over before
  // ReassignFoodObject grows the piece again.
  co_await engine::Seconds{kChewSeconds};
  SetFoodNear(false);
  co_await engine::Seconds{kSmileAfterSeconds};
  if (feeder->animator) feeder->animator->SetTrigger(CharacterFeedingController::kHappy);
  if (food) ReassignFoodObject(*food);
}

void FeedingController::ReassignFoodObject(FoodObject& food) {
  food.transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
  engine::tween::ScaleTo(food.transform(), 1.0f, kGrowBackSeconds).Ease(engine::Ease::OutBack).Owner(food.object());
  if (auto* tracker = food.dragDropTracker.get()) tracker->SetEnabled(true);
}

void FeedingController::ShopItemClicked(CostItem& costItem) {
  if (dishes.empty() || !dishes.front()) return;
  engine::Object& dish = *dishes.front();
  FoodObject* food = MakeFood(dish);
  if (!food) return;
  engine::Transform& t = food->transform();
  // Setting the world position after parenting starts the piece at the stall, while the tweens
  // below run to local zero on the dish.
  t.SetPosition(costItem.transform().position());
  t.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  t.SetLocalScale(0.0f);
  // The piece owns its flight, so another tap on the stall cannot stop it half way.
  engine::Object& piece = food->object();
  engine::tween::LocalMoveX(t, 0.0f, kStallFlightSeconds).Owner(piece);
  engine::tween::LocalMoveY(t, 0.0f, kStallFlightSeconds).Ease(engine::Ease::InBack).Owner(piece);
  engine::tween::ScaleTo(t, 1.0f, kStallGrowSeconds).Owner(piece);
  Listen(*food);
}

}  // namespace characters
