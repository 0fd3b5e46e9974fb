/*
 * Passes each turn straight to StreetCharacterController, adding nothing of its own.
 */
#include "characters/street/basic_street_character_controller.h"

namespace characters {

void BasicStreetCharacterController::Turn(Orientation orientation) { StreetCharacterController::Turn(orientation); }

}  // namespace characters
