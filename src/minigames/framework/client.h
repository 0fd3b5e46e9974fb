#pragma once
// A customer at a counter, whom a game's stages serve; the pizzeria's guests derive from it.
#include "engine/core/object.h"

namespace minigames {

class Client : public engine::Component {};

}  // namespace minigames
