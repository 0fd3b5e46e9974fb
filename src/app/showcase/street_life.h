#pragma once
// The small movements that keep the showcase street alive: layers that follow the camera at their
// own pace, clouds and a plane drifting across the sky, cars driving along the road, and buildings
// that squash and chirp when a finger taps them.
#include <string>

#include "app/scenes/sky_motion.h"
#include "engine/core/object.h"
#include "engine/input/pointer_events.h"

namespace app {

/// A car that drives along its lane, turning its wheels as it goes.
class DrivingCar : public engine::Component {
 public:
  struct Settings {
    float speed = 1.5f;
    float minX = -20.0f;
    float maxX = 20.0f;
    float wheelRadius = 0.39f;
    engine::Ref<engine::Object> backWheel;
    engine::Ref<engine::Object> frontWheel;
  };
  explicit DrivingCar(Settings settings) : settings(std::move(settings)) {}

 private:
  void Tick() override;

  Settings settings;
  float wheelAngle = 0.0f;
  float bob = 0.0f;
};

/// A building that answers a tap with a squash, a stretch back and a sound.
class TapSquash : public engine::Component, public engine::PointerClickHandler {
 public:
  explicit TapSquash(std::string sound = "tap") : sound(std::move(sound)) {}

  int taps() const { return count; }

 private:
  void OnPointerClick(engine::PointerEventData& e) override;

  std::string sound;
  int count = 0;
  uint64_t squash = 0;
};

}  // namespace app
