#pragma once
// The feeding table: food lies on dishes, the child carries it to the friend, who eats it, and
// the eaten piece grows back on its dish. The stall adds more food for free.
#include <functional>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace characters {

class CharacterFeedingController;
class CostItem;
class FoodObject;

class FeedingController : public engine::Component {
 public:
  /// Builds one piece of food under a parent; the scene gives the picture and its tracker.
  using FoodTemplate = std::function<FoodObject&(engine::Object& parent)>;

  std::vector<engine::Ref<engine::Object>> dishes;
  FoodTemplate foodTemplate;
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
  void Listen(FoodObject& food);
};

}  // namespace characters
