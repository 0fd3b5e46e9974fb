#pragma once
// Builds the dressing-up bay and its photo into a garage scene: the bay's cars, the tab panel with
// its shelves of part cards, the counter of the player's coins, the reset and OK buttons, the
// not-enough-coins popup, the camera button with its flash and the album the town shows.
#include <functional>
#include <string>

#include "engine/core/object.h"
#include "minigames/garage/customization/customization_scene.h"

namespace engine {
class Camera;
}

namespace garage {

struct CustomizationWiring {
  /// The overlay canvas the panel and the photo buttons go on.
  engine::Ref<engine::Object> canvas{};
  /// Takes the photo; the scene's camera.
  engine::Ref<engine::Camera> camera{};
  /// The garage's own hooks; a missing one is done without (no door, no sound).
  CustomizationScene::Hooks hooks{};
};

/// The bay under `parent` (a world object), inactive parts shown when the step starts.
CustomizationScene& AddCustomizationScene(engine::Scene& scene, engine::Object& parent, CustomizationWiring wiring);

/// The bay's car of a model: its body and a slot per kind of part it takes, standing idle.
CustomizationGarageCar& MakeCustomizationCar(engine::Object& parent, foundation::CarType type);
/// The bay's car of every model, for the garage's installer to hand out.
ListCustomizationCars MakeCustomizationCarsList();

}  // namespace garage
