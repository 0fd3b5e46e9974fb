#pragma once
// The game's one slider look: the interface sheet's track with its fill and a knob that stands
// taller than the bar and stays on it at either end.
#include <string>

#include "engine/core/object.h"
#include "engine/ui/slider.h"

namespace foundation {

/// A slider `width` pixels long from 0 to 1, full, without a sound; its object is the track. The
/// fill is the track's first child.
engine::Slider& MakeBarSlider(engine::Object& parent, float width, std::string name);

}  // namespace foundation
