#pragma once
// The spray can: carried over the car it puffs paint, and whatever it touches with its paint is
// painted. Jelvy paints patches with it; Dabbit cleans the engine with it.
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "minigames/framework/interaction/interactable_element.h"

namespace engine {
class BoxCollider2D;
}

namespace garage {

/// Marks a collider as paint.
class Paint : public engine::Component {};

class Spray : public minigames::InteractableElement {
 public:
  struct Parts {
    engine::Ref<engine::Object> particleSystem{};
  };

  Spray(Settings s, Parts parts) : InteractableElement(std::move(s)), parts(std::move(parts)) {}

  engine::BoxCollider2D* BoxCollider2D();
  void EnableSpray(bool enabled);
  void SetActive(bool active) { object().SetActive(active); }
  void SetActiveParticles(bool active);
  void SetCanMove(bool active) { canMove = active; }

  engine::Event<> OnBeginDragEvent;

 protected:
  void HandleBeginDrag() override;
  void HandleDrag() override;
  void HandleEndDrag() override;

 private:
  Parts parts;
  engine::Ref<engine::BoxCollider2D> box;
};

}  // namespace garage
