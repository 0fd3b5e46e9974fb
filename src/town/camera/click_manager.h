#pragma once
// A plain tap dispatcher for a scene whose camera does not scroll: a release with less than 10
// pixels of horizontal travel clicks the tappable thing under the finger. It does not look at the
// interface.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/object.h"
#include "engine/render/camera.h"

namespace town {

class ClickManager : public engine::Component {
 public:
  static constexpr float kTapTravel = 10.0f;

  struct Settings {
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
  glm::vec2 point{0.0f};
  glm::vec2 prevMousePos{0.0f};
  glm::vec3 Speed{0.0f};
  float mouseDistance = 0.0f;
  glm::vec2 startMousePosition{0.0f};
};

}  // namespace town
