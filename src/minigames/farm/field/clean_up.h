#pragma once
// The first stage: the field is strewn with rocks and a weed. The farmer, shovel in hand, walks to
// each one the child taps (or is dragged onto it), strikes, and it drops away. When the last is
// gone the farmer walks out and the ploughing starts.
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/input/pointer_events.h"
#include "minigames/farm/farm.h"

namespace farm {

class Farmer;
class TractorTrigger;

/// A rock (tagged "rock") or a weed on the field.
class CleanItem : public engine::Component, public engine::PressListener {
 public:
  static constexpr const char* kRockTag = "rock";

  void SetFarm(Farm& game) { farm = game; }

  void Show() { object().SetActive(true); }
  void CleanUp() {}
  void WaitCleanUp() {}
  void Destroy() { object().Destroy(); }
  /// The shovel struck: the rock drops away, when the shovel is still at it.
  void RemoveItem();
  bool removed() const { return isRemoved; }
  bool triggered() const { return isTriggered; }

  /// The farmer has reached the rock.
  engine::Event<> OnPressed;
  /// The rock is gone.
  engine::Event<> OnClean;

 private:
  void OnCreated() override;
  void MousePressed() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  Farmer* farmer();
  bool IsShovel(engine::Collider& other) const;

  engine::Ref<Farm> farm{};
  engine::Ref<engine::Animator> animator{};
  bool isTriggered = false;
  bool isRemoved = false;
};

/// A sound hook of the rocks' state machine that plays nothing.
class CleanUpSound : public engine::StateHook {};

class CleanUpState : public FarmState {
 public:
  struct Parts {
    std::vector<engine::Ref<CleanItem>> cleanItems{};
    engine::Ref<engine::Object> moveOut{};
    engine::Ref<TractorTrigger> trigger{};
    engine::Ref<engine::Object> pointerStartPoint{};
  };

  CleanUpState(Button button, Parts parts) : FarmState(std::move(button)), parts(std::move(parts)) {}

  void StartState(std::any args) override;
  void HandleStateButtonPressed() override;
  void ShowItems();
  void HandleCleanComplete();
  void EndState() override { FarmState::EndState(); }
  size_t itemsLeft() const { return parts.cleanItems.size(); }

 private:
  Parts parts;
};

}  // namespace farm
