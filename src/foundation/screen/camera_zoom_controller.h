#pragma once
// Keeps the main camera showing as much of a scene as it did at the start, across or up, whatever
// shape the screen takes, and can shift it so one edge of the starting view stays where it was.
#include <glm/glm.hpp>

#include "engine/core/object.h"

namespace foundation {

class cameraZoomController : public engine::Component {
 public:
  struct Settings {
    /// True keeps the starting view's width; false its height.
    bool maintainWidth = true;
    /// 1 keeps the top edge (width kept) or the right edge (height kept) in place, -1 the other
    /// edge, 0 the centre.
    int adaptPosition = 0;
  };

  cameraZoomController() = default;
  explicit cameraZoomController(Settings settings) : settings(settings) {}

 private:
  void OnSceneStart() override;
  void Tick() override;

  /// How far the camera stands behind the depth it started at.
  static constexpr float kStepBack = 10.0f;

  Settings settings;
  bool started = false;
  glm::vec3 cameraPos{0.0f};
  float defaultHeight = 0.0f;
  float defaultAspectRatio = 1.0f;
  /// Half the starting view's width.
  float defaultWidth = 5.0f;
};

}  // namespace foundation
