#pragma once
// A friend as the classroom shows it: three cast-rig facings (back at the easel, front and side
// on the way to the wall, the other side mirrored), each with a hand for the finished picture,
// and the picture carried on the hand's bone while it walks.
#include "engine/core/object.h"
#include "foundation/names.h"
#include "minigames/framework/characters_installer.h"

namespace artschool {

/// The friends' looks for the seats, one row a friend of the cast.
std::vector<minigames::AnimalData> ClassroomCast();

/// Builds `who`'s view under `seat`.
engine::Object& ClassroomFriend(engine::Object& seat, foundation::CharactersName who);

}  // namespace artschool
