/*
 * Compares the screen with the design resolution once, at the scene's start, so a later change of
 * screen size does not rescale the object. On a 1920 by 1080 screen the defaults give 1.5 across
 * and 1.40625 up.
 */
#include "foundation/screen/scale_scene_object.h"

#include <algorithm>

#include "engine/render/screen.h"

namespace foundation {

float ScaleSceneObject::ScaleX() const { return engine::Screen::width() / settings.defaultResolutionWidth; }
float ScaleSceneObject::ScaleY() const { return engine::Screen::height() / settings.defaultResolutionHeight; }
float ScaleSceneObject::Scale() const { return std::min(ScaleX(), ScaleY()); }

void ScaleSceneObject::OnSceneStart() {
  glm::vec3 scale = transform().localScale();
  switch (settings.scaleType) {
    // Replaces the object's own scale, where Max and Min multiply it.
    case ScaleType::Fill: transform().SetLocalScale({ScaleX(), ScaleY(), 0.0f}); break;
    case ScaleType::Max: {
      float by = std::max(ScaleX(), ScaleY());
      transform().SetLocalScale({scale.x * by, scale.y * by, scale.z});
      break;
    }
    case ScaleType::Min: transform().SetLocalScale({scale.x * Scale(), scale.y * Scale(), scale.z}); break;
    case ScaleType::None: break;
  }
}

}  // namespace foundation
