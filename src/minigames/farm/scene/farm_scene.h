#pragma once
// The farm: the field seen whole, with its lane in front, the stage buttons and the kit over it;
// and the farmer's view, spawned for the friend who plays.
#include "engine/core/scene.h"
#include "foundation/names.h"

namespace engine {
class Engine;
}

namespace farm {

void BuildFarm(engine::Scene& s);

/// The friend working the field: both facings of the cast, the tools, the tractor and the wheelbarrow.
engine::Template FarmerView(foundation::CharactersName name);

/// Registers the farm's scene.
void RegisterScenes(engine::Engine& e);

}  // namespace farm
