/*
 * Tests a point against the feeding area by x and y only; without a collider no point is inside.
 */
#include "characters/feeding/character_feeding_controller.h"

#include "engine/physics/collider.h"

namespace characters {

bool CharacterFeedingController::Contains(glm::vec3 point) const {
  const engine::Collider* area = feedingArea.get();
  return area && area->OverlapPoint(glm::vec2(point));
}

}  // namespace characters
