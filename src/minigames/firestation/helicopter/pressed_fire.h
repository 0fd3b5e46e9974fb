#pragma once
// A fire on the helicopter's island. It can be tapped once the helicopter carries water, and goes
// out when the water drop falls on it: its flames shrink away and it says so a moment later.
#include "engine/core/routine.h"
#include "minigames/firestation/helicopter/interactable_object.h"

namespace firestation {

class PressedFire : public InteractableObject {
 public:
  static constexpr float kShrinkSeconds = 1.0f;
  static constexpr float kOutAfter = 0.5f;
  /// What the helicopter's water drop is tagged.
  static constexpr const char* kWaterTag = "Water";

  void Pressed() override;
  void SetActive(bool value) { active = value; }
  engine::Routine HandleFireExtinguished();

  bool isActive() const { return active; }
  bool hit() const { return doused; }

  engine::Event<> FireExtinguished;

 private:
  void OnTriggerEnter(engine::Collider& other) override;

  bool active = false;
  bool doused = false;
};

}  // namespace firestation
