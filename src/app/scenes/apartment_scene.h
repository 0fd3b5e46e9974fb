#pragma once
// The friends' apartment. For now only the room itself: its walls, floor and furniture.
#include "engine/core/scene.h"

namespace app {

void BuildApartment(engine::Scene& scene);

}  // namespace app
