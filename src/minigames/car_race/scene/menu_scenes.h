#pragma once
// The little car's older screens: the start screen, the car garage, the map and level screen and
// the water map with its settings panel. The town does not open them; each leads on by touch, and
// the start screen's back button leads to the room.
#include "engine/core/engine.h"
#include "engine/core/scene.h"

namespace car_race {

inline constexpr const char* kCarGarageScene = "car_garage";
inline constexpr const char* kCarMapsScene = "car_maps";
inline constexpr const char* kMapSplashScene = "car_map_splash";

void BuildIntro(engine::Scene& s);
void BuildCarGarage(engine::Scene& s);
void BuildCarMaps(engine::Scene& s);
void BuildMapSplash(engine::Scene& s);

void RegisterMenuScenes(engine::Engine& e);

}  // namespace car_race
