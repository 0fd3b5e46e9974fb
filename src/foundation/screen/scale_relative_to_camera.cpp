/*
 * Scales a sprite evenly by one factor, found from how often its world size goes into the camera's
 * view across and up. In the modes that neither fit nor cover, the object is still placed and
 * turned, but its scale stays as it was.
 */
#include "foundation/screen/scale_relative_to_camera.h"

#include <algorithm>

namespace foundation {

void ScaleRelativeToCamera::UpdateRect() {
  if (!m_renderer) m_renderer = Get<engine::SpriteRenderer>();
  const engine::Sprite* sprite = m_renderer ? m_renderer->sprite() : nullptr;
  if (!sprite || sprite->rect.w <= 0 || sprite->rect.h <= 0) return;
  glm::vec2 size = sprite->size();
  glm::vec2 pivot = sprite->pivot;
  glm::vec2 pixels(static_cast<float>(sprite->rect.w), static_cast<float>(sprite->rect.h));

  glm::vec3 at = PlaceBeforeCamera();
  AspectMode mode = aspectMode();
  if (mode != AspectMode::FitInParent && mode != AspectMode::EnvelopeParent) return;
  glm::vec2 parent = GetParentSize();
  float across = parent.x / size.x;
  float up = parent.y / size.y;
  // A 2 by 1 sprite in a 10 by 8 view has ratios 5 and 8: fitting takes 5, covering takes 8.
  float s = mode == AspectMode::FitInParent ? std::min(across, up) : std::max(across, up);
  transform().SetLocalScale(s);
  // A picture pivoted off its centre is moved so its centre sits on the view's.
  glm::vec2 shift = (pivot / pixels - 0.5f) * parent;
  transform().SetPosition(at + glm::vec3(shift, 0.0f));
}

}  // namespace foundation
