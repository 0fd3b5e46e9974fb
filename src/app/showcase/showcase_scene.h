#pragma once
// A small scene of the street and its buildings, shown until the town itself is built.
#include "engine/core/scene.h"

namespace app {

inline constexpr const char* kShowcaseScene = "Showcase";

void BuildShowcase(engine::Scene& scene);

}  // namespace app
