#pragma once
// The two little cars as templates: a body with its seat and bonnet head, two wheels on sprung
// axles, dust, exhaust smoke, a flame puff for after a fire and the engine's hum.
#include <optional>
#include <string>

#include "engine/core/scene.h"

namespace car_race {

/// "zq_car" (the coral racer) or "vambra_car" (the lilac one); none for another name.
std::optional<engine::Template> CarTemplate(const std::string& name);

}  // namespace car_race
