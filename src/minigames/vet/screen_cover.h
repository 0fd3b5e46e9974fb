#pragma once
// The black cover the clinic fades in and out between its rooms: it takes presses only while it
// can be seen, so a clear screen never swallows a finger.
#include "engine/core/object.h"

namespace vet {

class ScreenCover : public engine::Component {
 private:
  void Tick() override;
};

}  // namespace vet

namespace vet {

/// The soft ring that marks where a tool is to go: shown, gently pulsing, only while its spot
/// waits for a tool.
class SpotRing : public engine::Component {
 private:
  void Tick() override;
  float time = 0.0f;
};

}  // namespace vet
