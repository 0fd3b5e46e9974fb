#pragma once
// The pitch's moving tweens (the movers' steps, a curved kick's path), which a shot's end stops
// all at once. Delayed calls and timers are not among them: the bar's step, the next shot and a
// keeper's save run on.
#include "engine/core/tween.h"

namespace soccer {

/// Remembers a moving tween so that `StopRunningTweens` stops it; hands the tween back.
engine::Tween Track(engine::Tween tween);
void StopRunningTweens();

}  // namespace soccer
