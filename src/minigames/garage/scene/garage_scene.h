#pragma once
// The garage: the workshop where a friend's car is mended at the playing friend's station.
#include "engine/core/scene.h"

namespace app {

inline constexpr const char* kGarageScene = "Garage";

void BuildGarage(engine::Scene& s);

}  // namespace app
