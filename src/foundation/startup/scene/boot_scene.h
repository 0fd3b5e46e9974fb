#pragma once
// The first scene: nothing to see, it opens the splash at once.
#include "engine/core/scene.h"

namespace foundation {

void BuildBoot(engine::Scene& scene);

}  // namespace foundation
