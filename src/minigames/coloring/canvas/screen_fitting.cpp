/*
 * Keeps the colouring screen's rectangles in step with the window and has the canvas reset its
 * size when the painting area changes or the fit button is clicked. The components look up their
 * rectangle or canvas at each use and do nothing, or return zeros, when it is absent.
 */
#include "minigames/coloring/canvas/screen_fitting.h"

#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "minigames/coloring/canvas/canvas_controller.h"

namespace coloring {

std::array<glm::vec2, 4> RectToCanvasPosition::GetScreenRect() const {
  auto* rect = object().Get<engine::RectTransform>();
  if (!rect) return {};
  auto c = rect->WorldCorners();
  // The interface's own order is bottom left, bottom right, top right, top left.
  return {glm::vec2(c[0]), glm::vec2(c[3]), glm::vec2(c[2]), glm::vec2(c[1])};
}

glm::vec2 RectToCanvasPosition::size() const {
  auto* rect = object().Get<engine::RectTransform>();
  return rect ? rect->size() : glm::vec2(0.0f);
}

void RectToCanvasPosition::LateTick() {
  // A new window shape keeps the page whole inside the area on the next frame.
  glm::vec2 now = size();
  if (now == lastSize) return;
  // lastSize starts negative, so the first frame only records the size; the canvas is reset from
  // the second change on.
  bool first = lastSize.x < 0.0f;
  lastSize = now;
  if (!first) settings.ScreenCameraController.IfAlive([](CanvasController& c) { c.ResetSize(); });
}

void FitScreenButton::OnClick() {
  settings.screenCameraController.IfAlive([](CanvasController& c) { c.ResetSize(); });
}

void ColoringScenePanelFitter::OnCreated() {
  if (auto* rect = object().Get<engine::RectTransform>()) ColoringUtils::FitRotatedRectToContent(*rect);
}

void ScreenFitterCanvas::OnSceneStart() {
  auto* canvas = object().Get<engine::Canvas>();
  if (!canvas) return;
  canvas->SetMode(engine::Canvas::Mode::World);
  transform().SetPosition(kPlace);
  // This quaternion, with w first, is no rotation at all, so the canvas stands square to the
  // world's axes.
  transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  transform().SetLocalScale(kWorldPerPixel);
}

void ColoringUtils::FitToContent(engine::RectTransform& rt) {
  rt.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rt.SetOffsets({0.0f, 0.0f}, {0.0f, 0.0f});
  rt.SetSize(engine::Screen::size());
}

void ColoringUtils::FitRotatedRectToContent(engine::RectTransform& rt) {
  rt.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rt.SetOffsets({0.0f, 0.0f}, {0.0f, 0.0f});
  glm::vec2 screen = engine::Screen::size();
  // Width and height are swapped for the quarter turn: on a 1024 by 768 screen the panel is made
  // 768 by 1024.
  rt.SetSize({screen.y, screen.x});
}

void ColoringUtils::SetLeft(engine::RectTransform& rt, float v) { rt.SetOffsets({v, rt.offsetMin().y}, rt.offsetMax()); }
void ColoringUtils::SetBottom(engine::RectTransform& rt, float v) { rt.SetOffsets({rt.offsetMin().x, v}, rt.offsetMax()); }
// `v` is an inset from the edge, so top and right are stored negated: 20 becomes -20. The other
// three sides are read back and kept.
void ColoringUtils::SetTop(engine::RectTransform& rt, float v) { rt.SetOffsets(rt.offsetMin(), {rt.offsetMax().x, -v}); }
void ColoringUtils::SetRight(engine::RectTransform& rt, float v) { rt.SetOffsets(rt.offsetMin(), {-v, rt.offsetMax().y}); }

}  // namespace coloring
