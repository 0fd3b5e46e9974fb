#pragma once
// The little car's level map: thirty pages of road, the child's level glided into view.
#include "engine/core/engine.h"
#include "engine/core/scene.h"

namespace car_race {

inline constexpr const char* kLevelMapScene = "car_level_map";

void BuildLevelMap(engine::Scene& s);
void RegisterMapScenes(engine::Engine& e);

}  // namespace car_race
