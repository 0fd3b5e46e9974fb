#pragma once
// Builds the fire-truck rescue into a scene: a street of burning buildings past the runner's
// finish, both trucks (the one in play is woken by the rescue), and the rescue's own hint hand.
#include "engine/core/scene.h"

namespace minigames {
class HeartsSystem;
class ResultView;
}  // namespace minigames

namespace firestation {

class ExtinctionFire;
class FirestationRunner;
class RunnerCamera;

struct TruckParts {
  RunnerCamera& camera;
  minigames::HeartsSystem& hearts;
  minigames::ResultView& resultView;
  FirestationRunner* controller = nullptr;
};

/// The rescue's object, inactive until the station starts it.
ExtinctionFire& AddExtinctionFire(engine::Scene& s, const TruckParts& parts);

}  // namespace firestation
