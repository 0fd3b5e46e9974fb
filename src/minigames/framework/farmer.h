#pragma once
// The friend working a field through a game's stages; the farm's farmer derives from it.
#include "engine/core/object.h"

namespace minigames {

class Farmer : public engine::Component {};

}  // namespace minigames
