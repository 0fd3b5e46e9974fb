#pragma once
// The charging kit that comes out once the cover is off: two clamps for the terminals, then the
// pedal charger.
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace minigames {
class Helper;
}

namespace garage {

class Clamp;
class PedalCharger;

class BatteryCharger : public engine::Component {
 public:
  struct Settings {
    /// The clamps still to attach; each leaves the list once it is on its terminal.
    std::vector<engine::Ref<Clamp>> clamps{};
    engine::Ref<PedalCharger> pedalCharger{};
    engine::Ref<minigames::Helper> pointerHelper{};
  };

  static constexpr float kClampHintDelay = 0.1f;
  static constexpr const char* kClampHint = "drag_clamp";

  BatteryCharger() = default;
  explicit BatteryCharger(Settings s) : settings(std::move(s)) {}

  void StartCharge();
  void ReadyToCharging();
  const std::vector<engine::Ref<Clamp>>& clamps() const { return settings.clamps; }

  engine::Event<> ClampsConnected;

 private:
  void HideHint();

  Settings settings;
};

}  // namespace garage
