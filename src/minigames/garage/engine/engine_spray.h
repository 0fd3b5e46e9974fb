#pragma once
// The nozzle of the cleaning spray: grease it touches fades while the spray is in use.
#include "engine/core/object.h"

namespace engine {
class Collider;
}

namespace garage {

class EngineSpray : public engine::Component {
 public:
  /// Opacity taken off a smudge each frame the nozzle is on it.
  float cleaningMultiplier = 0.15f;

  void Activate(bool state) { isActive = state; }
  bool active() const { return isActive; }

  void TriggerEntered(engine::Collider& other);
  void TriggerExited(engine::Collider& other);

 private:
  void OnTriggerEnter(engine::Collider& other) override { TriggerEntered(other); }
  void OnTriggerExit(engine::Collider& other) override { TriggerExited(other); }

  bool isActive = false;
};

}  // namespace garage
