#pragma once
// A backdrop picture stretched, across and up on their own, to cover exactly what the main camera
// sees when the scene starts.
#include "engine/core/object.h"

namespace foundation {

class AdaptiveSprite : public engine::Component {
 public:
  void ResizeSpriteToScreen();

 private:
  void OnSceneStart() override { ResizeSpriteToScreen(); }
};

}  // namespace foundation
