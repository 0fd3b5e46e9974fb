#pragma once
// The feeding table: food lies on dishes, the child carries it to the friend, who eats it, and
// the eaten piece grows back on its dish. The stall adds more food for free.
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "characters/feeding/character_feeding_controller.h"
#include "characters/feeding/cost_item.h"
#include "characters/feeding/food_object.h"
#include "engine/core/scene.h"

namespace characters {

class FeedingController : public engine::Component {
 public:
  static constexpr float kFlyToMouthSeconds = 0.2f;
  static constexpr float kSwallowSeconds = 0.2f;
  static constexpr float kChewSeconds = 0.5f;
  static constexpr float kSmileAfterSeconds = 0.5f;
  static constexpr float kGrowBackSeconds = 0.4f;
  static constexpr float kStallFlightSeconds = 0.5f;
  static constexpr float kStallGrowSeconds = 0.2f;

  std::vector<engine::Ref<engine::Object>> dishes;
  /// Builds one piece of food: a `FoodObject` with its tracker, picture and collider.
  engine::Template foodTemplate;
  engine::Ref<CharacterFeedingController> characterFeedingController;
  std::vector<engine::Ref<CostItem>> shopItems;

  void FoodMoved(FoodObject& food);
  void FoodDropped(FoodObject& food);
  void ShopItemClicked(CostItem& costItem);
  engine::Routine AnimateEating(engine::Ref<FoodObject> food);
  /// Back on its dish, growing in.
  void ReassignFoodObject(FoodObject& food);

 private:
  void OnSceneStart() override;
  FoodObject* MakeFood(engine::Object& dish);
  void Listen(FoodObject& food);
  void SetFoodNear(bool near);
};

}  // namespace characters
