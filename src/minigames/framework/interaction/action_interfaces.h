#pragma once
// What a game's care missions see of the things a player moves and the places they go, without
// knowing which tool or which wound it is.
#include <functional>

#include "engine/core/event.h"

namespace minigames {

class ActionItemBase;
class ActionPointBase;

class IActionItem {
 public:
  virtual ~IActionItem() = default;
  virtual engine::ListenerId AddOnCompleteDrag(std::function<void(ActionItemBase&)> listener) = 0;
  virtual void RemoveOnCompleteDrag(engine::ListenerId id) = 0;
  virtual void SetInteractable(bool state) = 0;
};

class IActionPoint {
 public:
  virtual ~IActionPoint() = default;
  virtual engine::ListenerId AddOnTrigger(std::function<void(ActionPointBase&, ActionItemBase&)> listener) = 0;
  virtual void RemoveOnTrigger(engine::ListenerId id) = 0;
  virtual void SetInteractable(bool state) = 0;
  virtual void ShowHint(bool state) = 0;
};

}  // namespace minigames
