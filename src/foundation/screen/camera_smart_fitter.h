#pragma once
// Frames a picture with the camera on its object: either the picture fills the whole screen, or
// the whole picture shows. It fits at the scene's start and whenever asked, at once or gliding.
#include <glm/glm.hpp>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace foundation {

enum class CameraFitMode : int {
  /// The view lies inside the picture, which covers the screen.
  FitInCamera = 0,
  /// The whole picture is in view.
  EnvelopeCamera = 1,
};

class CameraSmartFitter : public engine::Component {
 public:
  struct Settings {
    engine::Ref<engine::SpriteRenderer> renderer{};
    CameraFitMode fitMode = CameraFitMode::FitInCamera;
    bool fitOnStart = true;
  };

  CameraSmartFitter() = default;
  explicit CameraSmartFitter(Settings settings) : settings(std::move(settings)) {}

  /// Raised after every fit.
  engine::Event<> OnCameraFit;

  /// Frames `renderer` over `time` seconds (0: at once); without a picture nothing happens.
  virtual void FitCamera(engine::SpriteRenderer* renderer, float time);
  /// Moves and sizes the camera, at once for a time of 0, else gliding there.
  void AnimateCamera(float size, glm::vec3 target, float time);

  float calculatedSizeValue() const { return calculatedSize; }

 private:
  void OnCreated() override;
  void OnSceneStart() override;

  Settings settings;
  engine::Ref<engine::Camera> camera;
  float calculatedSize = 0.0f;
};

}  // namespace foundation
