/*
 * Remembers the camera's built framing once, then refits it to the screen's aspect at scene start
 * and on every tick.
 */
#include "minigames/framework/scene/whole_width_camera.h"

#include <algorithm>

namespace minigames {

void WholeWidthCamera::OnCreated() {
  camera = Get<engine::Camera>();
  camera.IfAlive([this](engine::Camera& c) {
    usualHalfHeight = c.settings.orthographicSize;
    float bottom = c.transform().position().y - usualHalfHeight;
    // With half height 5.4, the camera at y 0 and steadyY -2.7, the bottom is -5.4 and the share
    // 2.7 / 10.8 = 0.25.
    if (usualHalfHeight > 0.0f) steadyShare = (settings.steadyY - bottom) / (2.0f * usualHalfHeight);
  });
}

void WholeWidthCamera::Fit() {
  camera.IfAlive([this](engine::Camera& c) {
    if (!c.orthographic()) return;
    // Worked from the built height, not the current one, so repeated calls don't drift: aspect 1.5
    // gives 9.6 / 1.5 = 6.4.
    float half = std::max(usualHalfHeight, settings.halfWidth / c.aspect());
    c.settings.orthographicSize = half;
    float bottom = settings.steadyY - steadyShare * 2.0f * half;
    glm::vec3 at = c.transform().position();
    c.transform().SetPosition({at.x, bottom + half, at.z});
  });
}

}  // namespace minigames
