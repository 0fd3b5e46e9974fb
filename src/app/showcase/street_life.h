#pragma once
// The small movements that keep the showcase street alive: layers that follow the camera at their
// own pace, clouds and a plane drifting across the sky, cars driving along the road, and buildings
// that squash and chirp when a finger taps them.
#include <string>

#include "engine/core/object.h"
#include "engine/input/pointer_events.h"

namespace app {

/// Keeps a layer at a share of the camera's movement: 0 stays with the street, 1 with the camera.
class Parallax : public engine::Component {
 public:
  Parallax(engine::Ref<engine::Object> camera, float follow) : camera(std::move(camera)), follow(follow) {}

 private:
  void OnCreated() override { baseX = transform().localPosition().x; }
  void LateTick() override;

  engine::Ref<engine::Object> camera;
  float follow;
  float baseX = 0.0f;
};

/// Moves steadily along x and comes back in at the other side of its stretch.
class Drifter : public engine::Component {
 public:
  Drifter(float speed, float minX, float maxX) : speed(speed), minX(minX), maxX(maxX) {}

 private:
  void Tick() override;

  float speed;
  float minX;
  float maxX;
};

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
