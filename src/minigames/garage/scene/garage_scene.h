#pragma once
// The garage: the workshop where a friend's car is mended at the playing friend's station.
#include "engine/core/scene.h"

namespace engine {
class Engine;
}  // namespace engine

namespace garage {

inline constexpr const char* kGarageScene = "Garage";

void BuildGarage(engine::Scene& s);

/// Registers the garage's scenes: the workshop and Dabbit's race.
void RegisterScenes(engine::Engine& e);

}  // namespace garage
