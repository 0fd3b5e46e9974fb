#pragma once
// A friend as the street and the room show it: the cast rig in the friend's own parts, its state
// machine, a soft contact shadow, the shadow that marks where it will land while carried, and a
// body that takes the finger.
#include <string>

#include "characters/views/blueprint_spawner.h"

namespace characters {

/// `controller` names the state machine, for a place whose friends move in their own way.
engine::Template FriendView(foundation::BuildingName place, foundation::CharactersName name, const ViewExtras& extras = {},
                            std::string controller = "friend");

}  // namespace characters
