#pragma once
// Keeps a popup whole on every screen from 4:3 to 21:9. The popup's root covers the screen (its
// backdrop); when the window and the room its corner buttons stand out by do not fit the screen,
// the root is drawn smaller as a whole and grown by as much, so the backdrop still covers the
// screen and everything in the window, its close button too, stays on it.
#include <glm/vec2.hpp>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class ScreenFit : public Component {
 public:
  /// Room round the window for a corner button that stands out of it.
  static constexpr float kCornerRoom = 70.0f;

  struct Settings {
    Ref<RectTransform> window{};
    glm::vec2 margin{kCornerRoom};
  };

  explicit ScreenFit(Settings s) : config(std::move(s)) {}

  /// The scale the popup is drawn at now: 1 when it fits.
  float scale() const { return current; }
  /// Fits it to the screen now (also at activation and after every tick).
  void Fit();

 private:
  void OnActivated() override { Fit(); }
  void LateTick() override { Fit(); }

  Settings config;
  float current = 1.0f;
};

}  // namespace engine
