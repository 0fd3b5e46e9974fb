#pragma once
// The feeding table: a friend at the kitchen, food on plates to carry to it, and a counter that
// puts more food out. Nothing in the game opens it yet; it is reached by name.
#include "engine/core/scene.h"

namespace characters {

inline constexpr const char* kFeedingScene = "Feeding";

void BuildFeeding(engine::Scene& scene);

}  // namespace characters
