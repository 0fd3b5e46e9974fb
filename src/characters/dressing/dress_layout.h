#pragma once
// How a garment item of the wardrobe looks: a frame that takes the tap, the garment in it, a price
// tag hanging under it while not owned and a tick in the corner while worn.
#include "engine/core/scene.h"

namespace characters {

engine::Template DressItemTemplate();

}  // namespace characters
