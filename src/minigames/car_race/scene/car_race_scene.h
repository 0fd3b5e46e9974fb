#pragma once
// The car game's scenes and their registration.
#include "engine/core/engine.h"
#include "engine/core/scene.h"

namespace car_race {

inline constexpr const char* kCarRaceScene = "CarRace";
/// The name the older menus load the run by.
inline constexpr const char* kPlayScene = "PlayScene";

/// The run: the backdrop, the level and the car, the driving buttons and the popups.
void BuildCarRace(engine::Scene& s);

void RegisterScenes(engine::Engine& e);

}  // namespace car_race
