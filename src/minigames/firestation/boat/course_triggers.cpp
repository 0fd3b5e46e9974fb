/*
 * Both triggers react only to a collider whose own object carries the BoatSaver, so friends and
 * rings passing through change nothing.
 */
#include "minigames/firestation/boat/course_triggers.h"

#include "engine/physics/collider.h"
#include "minigames/firestation/boat/boat_saver.h"

namespace firestation {

void boat::CameraTrigger::OnTriggerEnter(engine::Collider& other) {
  if (auto* b = other.object().Get<BoatSaver>()) b->SetCameraFollow();
}

void CharacterSavingTrigger::OnTriggerEnter(engine::Collider& other) {
  if (other.object().Get<BoatSaver>() && EnterBoat.count() > 0) EnterBoat();
}

}  // namespace firestation
