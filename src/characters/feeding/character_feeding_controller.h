#pragma once
// The friend being fed: its face opens its mouth when food comes near and chews what it is given.
#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"

namespace characters {

class CharacterFeedingController : public engine::Component {
 public:
  /// Animator bool: food is near the mouth.
  static constexpr const char* kFoodNear = "FoodNear";
  /// Animator trigger: the food is in the mouth.
  static constexpr const char* kFoodReleased = "FoodReleased";
  /// Animator trigger: a happy face after eating.
  static constexpr const char* kHappy = "Happy";

  engine::Ref<engine::Animator> animator;
  /// Where food flies to be eaten.
  engine::Ref<engine::Object> mouth;
  /// Food let go with its centre inside this is eaten.
  engine::Ref<engine::Collider> feedingArea;

  /// Whether a point (x and y) lies in the feeding area.
  bool Contains(glm::vec3 point) const;
};

}  // namespace characters
