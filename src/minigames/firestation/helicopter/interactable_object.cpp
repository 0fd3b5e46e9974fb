/*
 * Turns a pointer click into Pressed, which sends the object's world x to MoveToObject's
 * listeners.
 */
#include "minigames/firestation/helicopter/interactable_object.h"

namespace firestation {

void InteractableObject::OnPointerClick(engine::PointerEventData&) { Pressed(); }

void InteractableObject::Pressed() { MoveToObject(transform().position().x); }

}  // namespace firestation
