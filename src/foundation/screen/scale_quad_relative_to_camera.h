#pragma once
// Stands a textured card (a unit square) before a camera and stretches it, keeping its picture's
// proportions, to fit in or cover what the camera sees.
#include "engine/core/handle.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/screen/scale_relative_to_camera_base.h"

namespace foundation {

class ScaleQuadRelativeToCamera : public ScaleRelativeToCameraBase {
 public:
  ScaleQuadRelativeToCamera() : ScaleQuadRelativeToCamera(Settings{}) {}
  explicit ScaleQuadRelativeToCamera(Settings settings) : ScaleRelativeToCameraBase(std::move(settings)) {}

 private:
  void UpdateRect() override;

  engine::Ref<engine::MeshRenderer> m_renderer;
};

}  // namespace foundation
