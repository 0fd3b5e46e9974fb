#pragma once
// The first scene: nothing to see, it opens the splash at once.
#include <cstdint>

#include "engine/core/scene.h"

namespace foundation {

/// The splash's backdrop and sky: the first picture a window shows, before anything else is read.
inline constexpr const char* kSplashBackdrop = "splash/backdrop";
inline constexpr uint32_t kSplashSky = 0xBFE9F8;

void BuildBoot(engine::Scene& scene);

}  // namespace foundation
