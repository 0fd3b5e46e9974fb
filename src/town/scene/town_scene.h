#pragma once
// The town. For now only the street as it is drawn, seen from the middle of the town.
#include "engine/core/scene.h"

namespace town {

void BuildTown(engine::Scene& scene);

}  // namespace town
