#pragma once
// The car game's scenes and their registration.
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace car_race {

inline constexpr const char* kCarRaceScene = "CarRace";
/// The name the older menus load the run by.
inline constexpr const char* kPlayScene = "PlayScene";

/// The run: the backdrop, the level and the car, the driving buttons and the popups.
void BuildCarRace(engine::Scene& s);

/// A picture that takes no presses, at its drawn size times `scale`, centred on a point of its parent.
engine::Image& Picture(engine::Object& parent, const std::string& sprite, const std::string& name, engine::Anchor at, glm::vec2 offset,
                       float scale = 1.0f);

/// The old scenes' sound and advert services, for a scene started straight from the command line;
/// the copies the splash made win and these remove themselves.
void AddLegacyServices(engine::Scene& s);

void RegisterScenes(engine::Engine& e);

}  // namespace car_race
