#include "foundation/screen/scale_quad_relative_to_camera.h"

#include <algorithm>

namespace foundation {

void ScaleQuadRelativeToCamera::UpdateRect() {
  if (!m_renderer) m_renderer = Get<engine::MeshRenderer>();
  if (!m_renderer) return;
  glm::ivec2 picture = m_renderer->pictureSize();
  // A card without a picture has no proportions to keep; it is left as it is.
  if (picture.x <= 0 || picture.y <= 0) return;
  float a = static_cast<float>(picture.x) / static_cast<float>(picture.y);

  PlaceBeforeCamera();
  AspectMode mode = aspectMode();
  if (mode != AspectMode::FitInParent && mode != AspectMode::EnvelopeParent) return;
  glm::vec2 parent = GetParentSize();
  float e = mode == AspectMode::FitInParent ? std::min(parent.x / a, parent.y) : std::max(parent.x / a, parent.y);
  transform().SetLocalScale({a * e, e, 0.0f});
}

}  // namespace foundation
