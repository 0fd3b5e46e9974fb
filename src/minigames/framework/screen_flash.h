#pragma once
// A coloured panel over the screen that flashes once when something goes wrong: its alpha rises
// to a peak in half the time and falls back to nothing in the other half.
#include "engine/ui/image.h"

namespace minigames {

void FlashPanel(engine::Image* panel, float peak, float seconds);

}  // namespace minigames
