#pragma once
// The car game's built-in resources by path: the cars by template name ("zq_car"), and per map
// its backdrop and levels ("city/background", "city/level_3"), each read from its data file.
#include <optional>
#include <string>

#include "engine/core/scene.h"

namespace car_race {

/// The template at that path; none (logged) when there is no such resource or its file is broken.
std::optional<engine::Template> LoadResource(const std::string& path);

}  // namespace car_race
