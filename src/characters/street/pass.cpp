/*
 * Sends a street friend who enters the trigger across the road; other colliders are ignored.
 */
#include "characters/street/pass.h"

#include "characters/street/street_character_controller.h"

namespace town {

void Pass::OnSceneStart() { boxCollider = Get<engine::BoxCollider2D>(); }

void Pass::TriggerEntered(engine::Collider& other) {
  auto* walker = other.object().Get<characters::StreetCharacterController>();
  if (!walker) return;
  // Raised before the walker is sent, so listeners hear of the step first.
  OnRoadStep();
  walker->GoThroughtCrossRoad(*this);
}

}  // namespace town
