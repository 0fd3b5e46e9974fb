#pragma once
// The dressing room, entered through the apartment's closet: the friend's card with its wardrobe
// before the open closet, the purse and the way back.
#include "engine/core/scene.h"

namespace characters {

void BuildDressingRoom(engine::Scene& scene);

}  // namespace characters
