#pragma once
// Dabbit's race: three lanes round a park, four toy cars, coins and nitro on the road, and the
// buttons that move Dabbit's car a lane or make it zoom.
#include "engine/core/scene.h"

namespace garage {

inline constexpr const char* kDabbitRaceScene = "DabbitRace";

void BuildDabbitRace(engine::Scene& scene);

}  // namespace garage
