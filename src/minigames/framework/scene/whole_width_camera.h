#pragma once
// Keeps a stretch of the world whole across a narrow screen. Where the screen is too narrow to show
// `halfWidth` either side of the camera's middle at its usual height, the camera draws back until it
// does, keeping one world height (a floor line) at the same share of the screen's height as before:
// what stands on it stays clear of the buttons along the bottom, and the room gained opens mostly
// above, over the sky. A screen wide enough leaves the camera as it was built.
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"

namespace minigames {

class WholeWidthCamera : public engine::Component {
 public:
  struct Settings {
    /// World units either side of the camera's middle that always show.
    float halfWidth = 9.6f;
    /// The world height that keeps its place up the screen.
    float steadyY = 0.0f;
  };

  WholeWidthCamera() = default;
  explicit WholeWidthCamera(Settings settings) : settings(settings) {}

 private:
  void OnCreated() override;
  void OnSceneStart() override { Fit(); }
  void Tick() override { Fit(); }
  void Fit();

  Settings settings;
  engine::Ref<engine::Camera> camera;
  float usualHalfHeight = 5.4f;
  /// Where `steadyY` sits up the usual view, from its bottom (0) to its top (1).
  float steadyShare = 0.5f;
};

}  // namespace minigames
