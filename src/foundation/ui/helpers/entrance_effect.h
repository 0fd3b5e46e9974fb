#pragma once
// Makes a thing pop up from nothing, with a springy wobble, each time it is switched on.
#include "engine/core/object.h"
#include "engine/core/tween.h"

namespace foundation {

class EntranceEffect : public engine::Component {
 public:
  enum class Effect { PUMP_ON_ENABLED = 0 };
  struct Settings {
    Effect effect = Effect::PUMP_ON_ENABLED;
  };

  static constexpr float kPopSeconds = 1.0f;

  EntranceEffect() = default;
  explicit EntranceEffect(Settings s) : settings(s) {}

  /// The pop: from scale 0 to 1, whatever the scale was.
  void AnimatePump();

 private:
  void OnActivated() override;

  Settings settings;
  engine::TweenId popTween_ = 0;
};

}  // namespace foundation
