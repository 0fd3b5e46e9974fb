#pragma once
// The splash: our logo hops in over a sunny meadow, then a bar fills while the first playable scene
// gets ready, and the game goes on there.
#include "engine/core/scene.h"

namespace foundation {

void BuildSplash(engine::Scene& scene);

}  // namespace foundation
