#pragma once
// The basketball court: the floor and padded walls, the hoop on its pole, the ball panels, and
// the friend who throws.
#include "engine/core/scene.h"

namespace engine {
class Engine;
}

namespace basketball {

inline constexpr const char* kBasketballScene = "Basketball";

void BuildBasketball(engine::Scene& s);

/// Registers the court's scene.
void RegisterScenes(engine::Engine& e);

}  // namespace basketball
