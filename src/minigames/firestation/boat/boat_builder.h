#pragma once
// Builds Dabbit's boat rescue into the fire-station scene: the sea with its waves, the rescue
// boat, the friends sinking at two spots, the harbour with its bridge and the end of the course.
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "foundation/audio/named_sound.h"
#include "minigames/firestation/runner/runner_camera.h"

namespace minigames {
class HeartsSystem;
class Helper;
class ResultView;
}  // namespace minigames

namespace firestation {

class FirestationRunner;
class WaterGameplay;

struct BoatWiring {
  engine::Ref<FirestationRunner> firestationRunner{};
  engine::Ref<RunnerCamera> runnerCamera{};
  engine::Ref<minigames::HeartsSystem> heartsSystem{};
  engine::Ref<minigames::ResultView> resultView{};
  engine::Ref<minigames::Helper> pointerHelper{};
  /// Where the course starts: in the view the runner camera stopped at. The parent when absent.
  engine::Ref<engine::Object> positioner{};
  /// The friend at the helm, at the cast's own size; a firefighter Dabbit when absent.
  engine::Template crew{};
};

/// The rescue under `parent`, switched off until the station starts it.
WaterGameplay& AddBoatRescue(engine::Object& parent, BoatWiring wiring);

/// The sounds the rescue plays by name, for the station's sound table.
std::vector<foundation::NamedSound> BoatSounds();

}  // namespace firestation
