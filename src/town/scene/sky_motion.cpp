/*
 * Shifts sky layers along x each frame, by camera position or elapsed time, leaving y and z alone.
 */
#include "town/scene/sky_motion.h"

#include "engine/core/time.h"

namespace town {

void Parallax::LateTick() {
  if (!camera) return;
  glm::vec3 p = transform().localPosition();
  transform().SetLocalPosition({baseX + camera->transform().position().x * follow, p.y, p.z});
}

void Drifter::Tick() {
  glm::vec3 p = transform().localPosition();
  float x = p.x + speed * engine::Time::delta();
  // The overshoot is dropped: past a maxX of 20, a cloud restarts at exactly minX.
  if (speed > 0 && x > maxX) x = minX;
  if (speed < 0 && x < minX) x = maxX;
  transform().SetLocalPosition({x, p.y, p.z});
}

}  // namespace town
