#pragma once
// A thing that swells a little and settles back a few times to catch a child's eye: a popup
// coming in, a page object picked out by the claw.
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace minigames {

/// Shows `obj` and swells it to `scaleOffset` times its scale and back, `iterations` times, each
/// way taking `duration`. An object with no scale yet swells from 1. None: nothing happens.
engine::Routine ScalePulse(engine::Object* obj, int iterations, float scaleOffset, float duration);

}  // namespace minigames
