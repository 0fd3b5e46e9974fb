/*
 * Filters trigger contacts down to nail holes and passes each one to the subclass's handler.
 */
#include "minigames/garage/wheel/nail_triggered_object.h"

#include "engine/physics/collider.h"
#include "minigames/garage/wheel/fix_wheel.h"

namespace garage {

void NailTriggeredObject::OnTriggerEnter(engine::Collider& other) {
  if (auto* hole = other.object().Get<NailHole>()) TriggeredNailHandler(*hole);
}

}  // namespace garage
