#pragma once
// A plain tap dispatcher for a scene whose camera does not scroll: a tap, as the input system
// decides it, clicks the tappable thing under the finger on the tap layers. It does not look at
// the interface.
#include "engine/core/object.h"
#include "engine/render/camera.h"

namespace town {

class ClickManager : public engine::Component {
 public:
  struct Settings {
    /// The scene's camera; the input system's hit test looks through it as the main camera.
    engine::Ref<engine::Camera> cam{};
    /// The physics layers the tap test sees.
    int layerMask = 128;
  };

  ClickManager() = default;
  explicit ClickManager(Settings settings) : settings(std::move(settings)) {}

 private:
  void OnSceneStart() override;
  void Tick() override;

  Settings settings;
};

}  // namespace town
