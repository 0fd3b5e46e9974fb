#pragma once
// Scales its object at the scene's start by how the screen compares with the screen the scene was
// drawn for.
#include "engine/core/object.h"

namespace foundation {

class ScaleSceneObject : public engine::Component {
 public:
  enum class ScaleType : int {
    /// Stretched to the screen on each axis; flat in depth.
    Fill = 0,
    /// Grown by the larger of the two ratios.
    Max = 1,
    /// Grown by the smaller.
    Min = 2,
    None = 3,
  };

  struct Settings {
    ScaleType scaleType = ScaleType::Fill;
    float defaultResolutionWidth = 1280.0f;
    float defaultResolutionHeight = 768.0f;
  };

  ScaleSceneObject() = default;
  explicit ScaleSceneObject(Settings settings) : settings(settings) {}

  float ScaleX() const;
  float ScaleY() const;
  float Scale() const;

 private:
  void OnSceneStart() override;

  Settings settings;
};

}  // namespace foundation
