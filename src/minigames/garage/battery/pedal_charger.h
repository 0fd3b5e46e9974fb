#pragma once
// The pedal charger: the pedal, its gauge and the charge bar, shown once both clamps are on.
#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace minigames {
class Helper;
}

namespace garage {

class Pedal;
class ProgressBar;
class Sensor;

class PedalCharger : public engine::Component {
 public:
  struct Settings {
    engine::Ref<Pedal> pedal{};
    engine::Ref<Sensor> sensor{};
    engine::Ref<ProgressBar> progressBar{};
    engine::Ref<minigames::Helper> pointerHelper{};
  };

  static constexpr float kPedalHintDelay = 0.1f;
  static constexpr const char* kPedalHint = "press_on_pedal";

  PedalCharger() = default;
  explicit PedalCharger(Settings s) : settings(std::move(s)) {}

  void Show();

 private:
  Settings settings;
  bool shown = false;
};

}  // namespace garage
