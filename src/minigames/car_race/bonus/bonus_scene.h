#pragma once
// The little car's bonus screen: a card of coins for each day in a row, and the coin wheel.
#include "engine/core/engine.h"
#include "engine/core/scene.h"

namespace car_race {

inline constexpr const char* kBonusScene = "car_bonus";

void BuildBonus(engine::Scene& s);
void RegisterBonusScenes(engine::Engine& e);

}  // namespace car_race
