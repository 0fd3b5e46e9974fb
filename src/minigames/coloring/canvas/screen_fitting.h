#pragma once
// The colouring screen fitted to any window: the painting area's rectangle decides the size the
// page is baked to and where the canvas draws, the fit button brings a zoomed page back whole, and
// a few rectangle helpers stretch panels over the screen.
#include <array>

#include <glm/glm.hpp>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/input/pointer_events.h"

namespace engine {
class RectTransform;
}

namespace coloring {

class CanvasController;

/// The painting area: the one rectangle the page is sized by.
class RectToCanvasPosition : public engine::Component {
 public:
  struct Settings {
    engine::Ref<CanvasController> ScreenCameraController{};
  };
  explicit RectToCanvasPosition(Settings s) : settings(std::move(s)) {}

  /// The rectangle's corners on the screen: bottom left, top left, top right, bottom right.
  std::array<glm::vec2, 4> GetScreenRect() const;
  /// The area's size in canvas pixels.
  glm::vec2 size() const;

 private:
  void LateTick() override;
  Settings settings;
  glm::vec2 lastSize{-1.0f};
};

/// Brings a zoomed page back to the whole page.
class FitScreenButton : public engine::Component {
 public:
  struct Settings {
    engine::Ref<CanvasController> screenCameraController{};
  };
  explicit FitScreenButton(Settings s) : settings(std::move(s)) {}
  void OnClick();

 private:
  Settings settings;
};

/// Stretches the panel turned a quarter over the whole screen as it is made.
class ColoringScenePanelFitter : public engine::Component {
 private:
  void OnCreated() override;
};

/// Moves its interface canvas into the world as the scene starts, at kPlace, one canvas pixel a
/// hundredth of a world unit: it is then drawn like any picture there, by the cameras that see it.
class ScreenFitterCanvas : public engine::Component {
 public:
  static constexpr glm::vec3 kPlace{0.0f, 0.0f, 10.0f};
  static constexpr float kWorldPerPixel = 0.01f;

 private:
  void OnSceneStart() override;
};

/// Rectangle helpers of the colouring screen.
struct ColoringUtils {
  static void FitToContent(engine::RectTransform& rt);
  static void FitRotatedRectToContent(engine::RectTransform& rt);
  static void SetLeft(engine::RectTransform& rt, float v);
  static void SetRight(engine::RectTransform& rt, float v);
  static void SetTop(engine::RectTransform& rt, float v);
  static void SetBottom(engine::RectTransform& rt, float v);
};

}  // namespace coloring
