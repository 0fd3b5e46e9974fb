#pragma once
// Builds Jelvy's body station into the garage: the dents and the window on every car, the bin's
// Done button, the patch and pane cards, the spray can and the step pieces.
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/scene.h"
#include "foundation/names.h"
#include "minigames/garage/gameplay.h"

namespace garage {

class CarWindow;
class Dent;
class JelvyGarageGameplay;

/// What the body station needs on each car.
struct CarBody {
  std::vector<engine::Ref<Dent>> dents{};
  engine::Ref<CarWindow> carWindow{};
};

/// Dent spots and the breakable window, laid on a car being built.
CarBody AddCarBody(engine::Object& car, foundation::CarType type);

/// The station, its steps and their pieces; `gameplay` says where the car drives and who waits.
JelvyGarageGameplay& BuildBodyStation(engine::Scene& s, Gameplay::Settings gameplay);

}  // namespace garage
