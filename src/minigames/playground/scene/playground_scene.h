#pragma once
// The playground's scene: the lawn, the rope and its two turners, the swing, the panels of
// buttons and the popups, with the controller that picks the game for who is playing.
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "foundation/names.h"

namespace engine {
class Object;
}

namespace playground {

inline constexpr const char* kPlaygroundScene = "Playground";

void BuildPlayground(engine::Scene& s);
void RegisterScenes(engine::Engine& e);

/// What the playground adds to a friend's view: the body that hops, the solid soles that land on
/// the tiles and that the rope catches, and (for Grizzet) the speech cloud.
void JumperParts(engine::Object& view, foundation::BuildingName place, foundation::CharactersName name);

}  // namespace playground
