#pragma once
// A slice of Tibbet's pizza: tapped, it turns and flies to Tibbet's mouth, rides on the head while
// it is eaten, and is gone a moment later.
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "minigames/framework/interaction/interactable_element.h"

namespace engine {
class BoneFollower;
}

namespace pizzeria {

class PizzaSlice : public minigames::InteractableElement {
 public:
  static constexpr float kTurnSeconds = 0.5f;
  static constexpr float kGoneAfter = 2.0f;

  struct Settings {
    float rotationDegree = 0.0f;
    engine::Ref<engine::BoneFollower> boneFollower{};
  };
  PizzaSlice() = default;
  PizzaSlice(minigames::InteractableElement::Settings base, Settings s)
      : minigames::InteractableElement(std::move(base)), slice(s) {}

  void DroppedToTarget(engine::Transform& target) override;
  void HandleStartMoveToTarget() override;
  void HandlePointerDown() override;

  /// Where the slice goes: the mouth it is eaten at.
  engine::Transform* GetTarget() const { return target() ? &target()->transform() : nullptr; }
  engine::BoneFollower* boneFollower() const { return slice.boneFollower.get(); }
  void SetTappable(bool tappable);
  bool eaten() const { return wasEaten; }

  engine::Event<> SliceEated;
  engine::Event<bool> DragBlock;

 private:
  void OnSceneStart() override;
  Settings slice;
  bool wasEaten = false;
};

}  // namespace pizzeria
