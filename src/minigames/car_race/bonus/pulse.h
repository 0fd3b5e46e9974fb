#pragma once
// A gentle beat of a thing that wants to be pressed: it swells and shrinks until told to stop.
#include "engine/core/object.h"

namespace car_race {

class Pulse : public engine::Component {
 public:
  static constexpr float kScale = 1.08f;
  static constexpr float kSeconds = 0.5f;

  /// Starts beating unless it already does.
  void Play();
  void Stop();
  bool playing() const { return playing_; }

 private:
  void OnDeactivated() override { Stop(); }
  bool playing_ = false;
};

}  // namespace car_race
