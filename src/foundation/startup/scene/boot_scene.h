#pragma once
// The first scene: nothing to see, it opens the splash at once.
#include "engine/core/scene.h"

namespace app {

void BuildBoot(engine::Scene& scene);

}  // namespace app
