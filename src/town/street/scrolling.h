#pragma once
// A strip of repeating background pictures that never runs out: when the camera comes near its
// last picture on one side, the picture from the other end moves over to that side.
#include <vector>

#include "engine/core/object.h"

namespace town {

class Scrolling : public engine::Component {
 public:
  struct Settings {
    /// The width of one picture, in world units.
    float backgroundSize = 20.0f;
    /// How near the camera may come to the outermost picture before one moves.
    float viewZone = 10.0f;
    int leftIndex = 0;
    int rightIndex = 0;
  };

  explicit Scrolling(Settings settings) : settings(std::move(settings)) {}

  void ScrollLeaft();
  void ScrollRight();
  int leftIndex() const { return settings.leftIndex; }
  int rightIndex() const { return settings.rightIndex; }

 private:
  void OnSceneStart() override;
  void Tick() override;

  Settings settings;
  engine::Ref<engine::Object> cameraTransform;
  std::vector<engine::Ref<engine::Object>> layers;
};

}  // namespace town
