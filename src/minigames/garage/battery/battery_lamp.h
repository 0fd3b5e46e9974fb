#pragma once
// The lamp over a socket: it flashes when the cable of its colour is in, and stays lit.
#include <functional>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "minigames/garage/battery/cable.h"

namespace engine {
class SpriteRenderer;
}

namespace garage {

class BatteryLamp : public engine::Component {
 public:
  struct Settings {
    garage::CableType cableType = garage::CableType::Green;
    /// The lit picture, clear until the lamp flashes.
    engine::Ref<engine::SpriteRenderer> spriteRendererOfActivatedLamp{};
    /// One-way passes of the flash; an odd count ends lit.
    int loopCount = 7;
  };

  static constexpr float kPassSeconds = 0.4f;

  BatteryLamp() = default;
  explicit BatteryLamp(Settings s) : settings(std::move(s)) {}

  garage::CableType CableType() const { return settings.cableType; }
  void ActivateLamp(std::function<void()> onComplete);

 private:
  Settings settings;
};

}  // namespace garage
