#pragma once
// A piece of food on a dish: a finger lifts it and carries it to the hungry friend.
#include "engine/core/event.h"
#include "characters/drag/drag_drop_tracker.h"
#include "engine/core/object.h"

namespace characters {

class FoodObject : public engine::Component {
 public:
  /// A new piece cannot be picked up straight away, so it is not grabbed while it flies in.
  static constexpr float kListenDelay = 0.5f;

  engine::Ref<DragDropTracker> dragDropTracker;
  engine::Event<FoodObject&> OnFoodMove;
  engine::Event<FoodObject&> OnFoodDrop;

  /// Back where its last drag started.
  void ResturnToDish();
  void SetDragDropListeners();

 private:
  void OnCreated() override;
  void ObjectMoved(DragDropTracker& tracker);
  void ObjectDropped(DragDropTracker& tracker);
};

}  // namespace characters
