#pragma once
// A button that opens a building's scene (or the town, or the apartment) by its name.
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "foundation/names.h"

namespace engine {
class Button;
}

namespace foundation {

class SceneloaderButton : public engine::Component {
 public:
  struct Settings {
    BuildingName buildingName = BuildingName::TownScene;
  };

  SceneloaderButton() = default;
  explicit SceneloaderButton(Settings s) : settings(s) {}

  /// Replaces the current scene with the one the building names.
  void LoadScene();

 private:
  void OnCreated() override;
  void OnActivated() override;
  void OnDeactivated() override;

  Settings settings;
  engine::Ref<engine::Button> button_{};
  engine::ListenerId listening = 0;
};

}  // namespace foundation
