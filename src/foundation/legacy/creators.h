#pragma once
// The older games' car placer: it picks one of two start points and the lane and direction that
// go with it. Nothing calls it.
#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace foundation {

class Creators : public engine::Component {
 public:
  struct Settings {
    engine::Ref<engine::Object> cam{};
    /// The two lanes.
    float carPositionY1 = 0.0f;
    float carPositionY2 = 0.0f;
    int camOffset = 0;
    /// The two start points.
    float carPositionX1 = 0.0f;
    float carPositionX2 = 0.0f;
  };

  explicit Creators(Settings settings) : settings(std::move(settings)) {}

  /// One of the two start points, each half of the time.
  float ChoosePositionX() const;
  /// A start point, the direction away from it (-1 from the right, 1 from the left) and its lane.
  void FindPosition();

  float carDirection = 0.0f;
  float carPositionX = 0.0f;
  float carPositionY = 0.0f;

 private:
  Settings settings;
};

}  // namespace foundation
