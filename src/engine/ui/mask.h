#pragma once
// Masks clip what is under them: the slots of a scroll view end at its frame, a portrait stays
// inside its round window. They clip presses as well as pixels, so a slot scrolled out of view
// cannot be tapped.
#include "engine/core/object.h"

namespace engine {

/// Clips the object's children to its rectangle. Rectangles inside rectangles clip to their overlap.
class RectMask : public Component {};

/// Clips the object's children to the shape of its own Image (where the sprite's alpha passes the
/// cutoff). The image itself is drawn too unless told otherwise.
class Mask : public Component {
 public:
  struct Settings {
    bool showGraphic = true;
    float alphaCutoff = 0.2f;
  };

  Mask() = default;
  explicit Mask(Settings s) : config(s) {}

  bool showGraphic() const { return config.showGraphic; }
  void SetShowGraphic(bool on) { config.showGraphic = on; }
  float alphaCutoff() const { return config.alphaCutoff; }

 private:
  Settings config;
};

}  // namespace engine
