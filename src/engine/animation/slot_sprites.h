#pragma once
// Slots drawn as sprites: a sprite renderer on each slot's own object, made the first time the slot
// is shown. Hiding a slot clears its sprite; the renderer's enabled flag is left to the game, so a
// renderer switched off stays off while the rig plays on.
#include "engine/animation/rig.h"

namespace engine {

SlotPainter SpritePainter();

}  // namespace engine
