#pragma once
// Sizes the camera on its object so the view is always the same number of world units wide.
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"

namespace foundation {

class MatchWidth : public engine::Component {
 public:
  struct Settings {
    float sceneWidth = 10.0f;
  };

  MatchWidth() = default;
  explicit MatchWidth(Settings settings) : settings(settings) {}

 private:
  void OnSceneStart() override { _camera = Get<engine::Camera>(); }
  void Tick() override;

  Settings settings;
  engine::Ref<engine::Camera> _camera;
};

}  // namespace foundation
