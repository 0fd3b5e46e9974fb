#pragma once
// The charger's gauge: its needle kicks over to the end and settles one step further on for every
// charge the pedal sends.
#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace garage {

class Sensor : public engine::Component {
 public:
  struct Settings {
    /// The needle, turned about its pivot.
    engine::Ref<engine::Object> pointer{};
    /// The angle the needle kicks to, in degrees.
    float maxPointerAngle = 0.0f;
    int stepCount = 4;
  };

  static constexpr float kSwingSeconds = 0.4f;

  Sensor() = default;
  explicit Sensor(Settings s) : settings(s) {}

  void GasPressed();
  /// Works out the step again from where the needle stands now.
  void Init();
  float angleStep() const { return step; }

 private:
  void OnActivated() override;

  Settings settings;
  float step = 0.0f;
  bool started = false;
};

}  // namespace garage
