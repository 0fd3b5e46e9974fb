/*
 * Recomputes half the view's height every frame: 10 units across a 1280 by 720 screen give 2.8125.
 */
#include "foundation/screen/match_width.h"

#include "engine/render/screen.h"

namespace foundation {

void MatchWidth::Tick() {
  _camera.IfAlive([this](engine::Camera& camera) {
    camera.settings.orthographicSize = settings.sceneWidth / engine::Screen::width() * 0.5f * engine::Screen::height();
  });
}

}  // namespace foundation
