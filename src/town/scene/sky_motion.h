#pragma once
// The slow movements of the sky over a street: layers that follow the camera at their own pace,
// and clouds drifting across.
#include "engine/core/object.h"

namespace town {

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

}  // namespace town
