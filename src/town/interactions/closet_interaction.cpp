#include "town/interactions/closet_interaction.h"

namespace town {

void ClosetInteraction::StartInteraction(bool) {}

}  // namespace town
