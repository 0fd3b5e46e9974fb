/*
 * Takes a slice from the tap to its end: a press turns it and then switches on its bone follower,
 * the start of the move raises DragBlock(false), and arrival marks it eaten, hides it after a
 * delay and raises DragBlock(true).
 */
#include "minigames/pizzeria/tasting/pizza_slice.h"

#include "engine/animation/bone_follower.h"
#include "engine/core/tween.h"
#include "engine/physics/collider.h"
#include "engine/render/sorting_group.h"

namespace pizzeria {

void PizzaSlice::OnSceneStart() {
  _startPosition = transform().position();
  if (auto* g = Get<engine::SortingGroup>()) sortingGroup = *g;
  if (auto* b = Get<engine::BoxCollider2D>()) boxCollider2D = *b;
}

void PizzaSlice::SetTappable(bool tappable) {
  // Set before or after the slice's own start: its press area is what a finger finds.
  if (auto* box = Get<engine::BoxCollider2D>()) box->SetEnabled(tappable && !wasEaten);
}

void PizzaSlice::HandlePointerDown() {
  engine::Ref<PizzaSlice> self(*this);
  engine::tween::LocalRotateZ(transform(), slice.rotationDegree, kTurnSeconds).OnComplete([self] {
    if (self && self->slice.boneFollower) self->slice.boneFollower->SetEnabled(true);
  });
}

void PizzaSlice::HandleStartMoveToTarget() { DragBlock(false); }

void PizzaSlice::DroppedToTarget(engine::Transform& target) {
  if (wasEaten) return;
  minigames::InteractableElement::DroppedToTarget(target);
  if (engine::Object* parent = target.object().parent()) transform().SetPosition(parent->transform().position());
  // Set before SliceEated is raised, so a listener that calls SetTappable(true) still leaves this
  // slice's press area off.
  wasEaten = true;
  SliceEated();
  engine::Ref<PizzaSlice> self(*this);
  // The slice may be destroyed during the two seconds, so the callback tests its reference first.
  engine::tween::DelayedCall(kGoneAfter, [self] {
    if (!self) return;
    self->object().SetActive(false);
    self->DragBlock(true);
  });
}

}  // namespace pizzeria
