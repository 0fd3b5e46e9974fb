#pragma once
// A place an item is brought to in a care game (a scratch, a hungry mouth): a trigger area that
// completes when an item touches it, and then holds the item, sends it home, shrinks it away or
// leaves it be.
#include <functional>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/tween.h"
#include "minigames/framework/interaction/action_interfaces.h"

namespace engine {
class Collider;
class Rigidbody2D;
}  // namespace engine

namespace minigames {

class ActionPointBase : public engine::Component, public IActionPoint {
 public:
  enum class OnTriggerMode : int { None = 0, ReturnBack = 1, StickToPoint = 2, Destroy = 3 };

  struct Settings {
    OnTriggerMode triggerMode = OnTriggerMode::StickToPoint;
    /// Shown while the point waits for its item, may be absent.
    engine::Ref<engine::Object> hint{};
    bool isInteractable = false;
  };

  ActionPointBase() = default;
  explicit ActionPointBase(Settings s) : triggerMode(s.triggerMode), hint(s.hint), isInteractable(s.isInteractable) {}

  bool IsCompleted() const { return isCompleted; }
  bool IsInteractable() const { return isInteractable; }
  OnTriggerMode triggerModeNow() const { return triggerMode; }
  void SetCompleted(bool completed) { isCompleted = completed; }

  engine::ListenerId AddOnTrigger(std::function<void(ActionPointBase&, ActionItemBase&)> listener) override;
  void RemoveOnTrigger(engine::ListenerId id) override;
  void SetInteractable(bool state) override;
  virtual void SetTriggerMode(OnTriggerMode mode) { triggerMode = mode; }
  void ShowHint(bool state) override;
  virtual void TriggerEntered(engine::Collider& other);
  virtual void TriggerExited(engine::Collider& other);
  virtual void Complete(ActionItemBase& actionItem);
  virtual engine::Tween TriggerMode(ActionItemBase& item, OnTriggerMode mode);
  virtual void Initialize();

  engine::Event<ActionPointBase&, ActionItemBase&> OnTrigger;
  engine::Event<ActionPointBase&, ActionItemBase&> OnPointExitTrigger;

 protected:
  OnTriggerMode triggerMode = OnTriggerMode::StickToPoint;
  engine::Ref<engine::Object> hint{};
  bool isInteractable = false;
  bool isCompleted = false;
  engine::Ref<engine::Rigidbody2D> rigidbody2D{};
  engine::Ref<engine::Collider> collider2D{};

 private:
  void OnCreated() override;
  void OnSceneStart() override;
  void OnTriggerEnter(engine::Collider& other) override { TriggerEntered(other); }
  void OnTriggerExit(engine::Collider& other) override { TriggerExited(other); }
};

}  // namespace minigames
