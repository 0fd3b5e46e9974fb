#pragma once
// The big wheel's scene: the chosen friend by the wheel, the handle that starts a ride, the spin
// panel with tonight's free ride, and the way back to the street.
#include "engine/core/scene.h"

namespace economy {

inline constexpr const char* kFerrisWheelScene = "FerrisWheel";

void BuildFerrisWheel(engine::Scene& s);

}  // namespace economy
