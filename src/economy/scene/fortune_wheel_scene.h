#pragma once
// The fortune wheel's scene: the wheel of prizes with its needle and lever, the play button, the
// counters and the way back.
#include "engine/core/scene.h"

namespace economy {

inline constexpr const char* kFortuneWheelScene = "WheelOfFourtune";

void BuildFortuneWheel(engine::Scene& s);

/// The button that opens the wheel, in the bottom left corner of a scene's interface; it shows
/// itself only once the wheel is open to the child.
/// The town's button to the fortune wheel; returns its object.
engine::Object& AddWheelOfFourtuneButton(engine::Object& canvas);

}  // namespace economy
