/*
 * The trigger callbacks hold the character now in the doorway, and the late tick clamps its z
 * alone.
 */
#include "town/props/door.h"

#include <algorithm>

#include "characters/views/character_blueprint.h"

namespace town {

void Door::TriggerEntered(engine::Collider3D& other) {
  collidingCharacter_ = other.object().Get<characters::CharacterBlueprint>();
}

void Door::TriggerExited(engine::Collider3D&) { collidingCharacter_ = nullptr; }

void Door::LateTick() {
  characters::CharacterBlueprint* character = collidingCharacter_.get();
  if (!character) return;
  engine::Transform& t = character->transform();
  glm::vec3 p = t.position();
  // A z of -5 becomes -3 and -1 becomes -1.8.
  t.SetPosition({p.x, p.y, std::clamp(p.z, kNearZ, kFarZ)});
}

}  // namespace town
