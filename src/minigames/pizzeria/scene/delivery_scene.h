#pragma once
// Grizzet's pizza ride, a scene of its own: the map screen with two routes, the 3D ride with its
// lane buttons, and the customer at the end.
#include "engine/core/engine.h"
#include "engine/core/scene.h"

namespace pizzeria {

inline constexpr const char* kRunnerScene = "Pizza.Runner";

void BuildDelivery(engine::Scene& s);
void RegisterRunnerScene(engine::Engine& e);

}  // namespace pizzeria
