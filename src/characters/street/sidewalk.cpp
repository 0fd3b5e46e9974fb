/*
 * Picks a random fraction of the way between two end points; a missing start means the sidewalk's
 * own position, a missing end the start itself.
 */
#include "characters/street/sidewalk.h"

#include "engine/core/time.h"

namespace town {

glm::vec3 Sidewalk::RandomPointOnPath() const {
  glm::vec3 start = settings.startPoint ? settings.startPoint->transform().position() : transform().position();
  glm::vec3 end = settings.endPoint ? settings.endPoint->transform().position() : start;
  return start + (end - start) * engine::Rand().Range(0.0f, 1.0f);
}

}  // namespace town
