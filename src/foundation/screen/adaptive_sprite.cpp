/*
 * Scales a picture on each axis separately until it matches the main camera's view, without
 * keeping its proportions.
 */
#include "foundation/screen/adaptive_sprite.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"

namespace foundation {

void AdaptiveSprite::ResizeSpriteToScreen() {
  auto* renderer = Get<engine::SpriteRenderer>();
  engine::Camera* camera = engine::Camera::main();
  glm::vec2 min, max;
  if (!renderer || !camera || !renderer->LocalBounds(min, max)) return;
  glm::vec2 size = max - min;
  if (size.x <= 0.0f || size.y <= 0.0f) return;
  float viewHeight = 2.0f * camera->settings.orthographicSize;
  // For size 5.4 on a 1920 by 1080 screen the view is 19.2 by 10.8, so a 9.6 by 10.8 picture is
  // scaled by 2 and 1.
  float viewWidth = viewHeight / engine::Screen::height() * engine::Screen::width();
  transform().SetLocalScale({viewWidth / size.x, viewHeight / size.y, 1.0f});
}

}  // namespace foundation
