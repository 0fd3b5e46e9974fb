/*
 * Completes a point when a usable item's collider enters its area. A rubbed item raises the events
 * at once and leaves the point open; any other item is locked, the point is marked completed, and
 * the events wait for the tween that TriggerMode picks. Leaving the area is reported whether or
 * not the point is completed.
 */
#include "minigames/framework/interaction/action_point_base.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "minigames/framework/interaction/action_item_base.h"

namespace minigames {

namespace {

/// The item a collider belongs to: on its own object or on one above it (a tool drawn in parts).
ActionItemBase* ItemOf(engine::Collider& other) { return other.object().GetInParent<ActionItemBase>(); }

}  // namespace

void ActionPointBase::OnCreated() {
  if (auto* body = Get<engine::Rigidbody2D>()) rigidbody2D = *body;
  if (auto* area = Get<engine::Collider>()) collider2D = *area;
}

void ActionPointBase::OnSceneStart() { Initialize(); }

void ActionPointBase::Initialize() {
  if (collider2D) collider2D->SetTrigger(true);
  if (rigidbody2D) {
    // A dynamic body with gravity would fall away from its place.
    rigidbody2D->SetGravityScale(0.0f);
    rigidbody2D->SetBodyType(engine::BodyType::Dynamic);
  }
}

engine::ListenerId ActionPointBase::AddOnTrigger(std::function<void(ActionPointBase&, ActionItemBase&)> listener) {
  return OnTrigger.Add(std::move(listener));
}

void ActionPointBase::RemoveOnTrigger(engine::ListenerId id) { OnTrigger.Remove(id); }

void ActionPointBase::SetInteractable(bool state) { isInteractable = state; }

void ActionPointBase::ShowHint(bool state) {
  if (hint) hint->SetActive(state);
}

void ActionPointBase::TriggerEntered(engine::Collider& other) {
  // A completed point ignores further items until SetCompleted(false).
  if (!isInteractable || isCompleted) return;
  ActionItemBase* item = ItemOf(other);
  if (item && item->IsInteractable()) Complete(*item);
}

void ActionPointBase::TriggerExited(engine::Collider& other) {
  ActionItemBase* item = ItemOf(other);
  if (item && item->IsInteractable()) OnPointExitTrigger(*this, *item);
}

void ActionPointBase::Complete(ActionItemBase& actionItem) {
  // Rubbing locks nothing, so each new entry reports again. Here the point's listeners hear of it
  // before the item's; in the callback below the item's come first.
  if (actionItem.GetCondition() == ActionItemBase::ActionCondition::ContinuousDragging) {
    OnTrigger(*this, actionItem);
    actionItem.OnActionPointReached(*this);
    return;
  }
  // Both flags change before the tween starts, so a second contact during the slide can't complete
  // the point twice.
  actionItem.SetInteractable(false);
  isCompleted = true;
  engine::Ref<ActionPointBase> self = *this;
  engine::Ref<ActionItemBase> item = actionItem;
  engine::tween::Sequence().Append(TriggerMode(actionItem, triggerMode)).AppendCallback([self, item] {
    // If either side is gone by the end of the tween, no event is raised.
    if (!self || !item) return;
    item->OnActionPointReached(*self);
    self->OnTrigger(*self, *item);
  });
}

// Each mode gives back a tween, so Complete can append it without a special case; None gives a
// zero delay that only logs.
engine::Tween ActionPointBase::TriggerMode(ActionItemBase& item, OnTriggerMode mode) {
  float time = item.settings().snapTime;
  switch (mode) {
    case OnTriggerMode::ReturnBack:
      return engine::tween::MoveTo(item.transform(), item.DefaultPosition(), time);
    case OnTriggerMode::StickToPoint:
      return engine::tween::MoveTo(item.transform(), transform().position(), time);
    case OnTriggerMode::Destroy: {
      engine::Ref<ActionItemBase> gone = item;
      return engine::tween::ScaleTo(item.transform(), 0.0f, time).OnComplete([gone] {
        // The item is switched off, not destroyed, and its scale stays at 0, so using it again
        // means restoring both.
        if (gone) gone->object().SetActive(false);
      });
    }
    case OnTriggerMode::None:
      break;
  }
  return engine::tween::DelayedCall(0.0f, [] { engine::log::Info("Triggered"); });
}

}  // namespace minigames
