#pragma once
// Stands a picture before a camera and scales it to fit in or cover what the camera sees.
#include "engine/core/handle.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/screen/scale_relative_to_camera_base.h"

namespace foundation {

class ScaleRelativeToCamera : public ScaleRelativeToCameraBase {
 public:
  ScaleRelativeToCamera() : ScaleRelativeToCamera(Settings{}) {}
  explicit ScaleRelativeToCamera(Settings settings) : ScaleRelativeToCameraBase(std::move(settings)) {}

 private:
  void UpdateRect() override;

  engine::Ref<engine::SpriteRenderer> m_renderer;
};

}  // namespace foundation
