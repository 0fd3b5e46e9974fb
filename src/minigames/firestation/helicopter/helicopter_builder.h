#pragma once
// Builds Dunmo's helicopter rescue into the fire-station scene: the burning island with its
// stranded friends and fires, the sea and the shore, and the helicopter that flies them out.
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "foundation/audio/named_sound.h"

namespace minigames {
class Helper;
}

namespace firestation {

class FirestationRunner;
class HelicopterGameplay;

struct HelicopterWiring {
  engine::Ref<FirestationRunner> firestationRunner{};
  engine::Ref<minigames::Helper> pointerHelper{};
  /// Where the island stands: in the view the runner camera stopped at. The parent when absent.
  engine::Ref<engine::Object> positioner{};
  /// The pilot as the station shows the friend; a firefighter Dunmo when absent.
  engine::Template pilot{};
};

/// The rescue under `parent`, switched off until the station starts it.
HelicopterGameplay& AddHelicopterRescue(engine::Object& parent, HelicopterWiring wiring);

/// The sounds the rescue plays by name, for the station's sound table.
std::vector<foundation::NamedSound> HelicopterSounds();

}  // namespace firestation
