#pragma once
// The fire station scene: the hall with its phone, closet and trophy shelf, the coin bubbles, the
// party stage, and the controller that leads a friend through them.
#include "engine/core/engine.h"
#include "engine/core/scene.h"

namespace firestation {

inline constexpr const char* kFireStationScene = "FireStation";

void BuildFireStation(engine::Scene& s);

/// Registers the station's scene.
void RegisterScenes(engine::Engine& e);

}  // namespace firestation
