#pragma once
// A door that opens another place when a finger taps it, without any friend: a short press that
// hardly moves. A longer press or a swipe across it is the street being scrolled, not a tap.
#include <string>

#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/input/pointer_events.h"
#include "foundation/names.h"

namespace town {

class ClickableSceneLoader : public engine::Component, public engine::PressListener {
 public:
  struct Settings {
    foundation::BuildingName sceneToLoad = foundation::BuildingName::UNDEFINED;
    std::string interactionName{};
    /// Logical pixels the finger may wander sideways.
    float maxPostionDelta = 25.0f;
    /// Seconds the press may last.
    float maxDownTimeDelta = 0.5f;
  };

  explicit ClickableSceneLoader(Settings settings) : settings(std::move(settings)) {}

 private:
  void MousePressed() override;
  void MouseReleased() override;

  Settings settings;
  bool mouseDownOnObject = false;
  glm::vec2 originalMouseDownPosition{0.0f};
  engine::DateTime mouseDownTime;
};

}  // namespace town
