#pragma once
// The bar every timed thing carries, filling while a friend uses it.
#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace town {

/// A bar over the thing, `at` from its foot, hidden until a friend uses it; returns its fill.
engine::Image& AddProgressBar(engine::Object& thing, glm::vec2 at);

}  // namespace town
