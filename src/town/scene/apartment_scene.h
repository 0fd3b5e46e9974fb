#pragma once
// The friends' apartment: one wide room seen from the front under a perspective camera, its
// furniture that the child can move, a spot where each new friend arrives, and the way back to
// the street.
#include "engine/core/scene.h"

namespace town {

void BuildApartment(engine::Scene& scene);

}  // namespace town
