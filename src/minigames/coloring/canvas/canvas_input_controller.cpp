/*
 * Turns pointer events into pencil segments, bucket fills, pans and zooms, and paints single
 * strokes at a page point for other callers. A press opens `stroke`, drags carry its last points
 * forward, and EndStroke closes it on whichever comes first, drag end or pointer up; the later of
 * the two finds no stroke and does nothing. A long bucket drag puts the magnifier into the shared
 * LineConfig, so the child's brush has to be kept in the stroke and put back at its end. Both ways
 * of painting meet in EndOfStroke, which handles the splash, the snapshot and the event in that
 * order.
 */
#include "minigames/coloring/canvas/canvas_input_controller.h"

#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "minigames/coloring/canvas/brush_pipeline.h"
#include "minigames/coloring/canvas/canvas_controller.h"

namespace coloring {

void CanvasInputController::OnPointerDown(engine::PointerEventData& e) {
  auto* canvas = settings.canvas.get();
  // A press while a stroke is open is ignored, so its press point and any brush waiting in
  // `restore` are not overwritten.
  if (!canvas || stroke) return;
  const LineConfig& line = *settings.lineConfig;
  stroke = Stroke{.pressScreen = e.position, .lastScreen = e.position, .lastPage = canvas->ScreenToPage(e.position), .brush = line.brush, .restore = std::nullopt, .dragged = false};
  // Both ends are the same point, so a tap that never becomes a drag still sends the canvas one
  // segment.
  if (BrushCollection::IsPencilTool(line.brush)) canvas->StrokeSegment(stroke->lastPage, stroke->lastPage, line);
  if (BrushCollection::IsFillTool(line.brush)) {
    // The region under the finger shows its new colour at once; the page takes it when the finger
    // lifts, unless the press became a pan.
    StrokeContext pressed{.points = {}, .fromScreenInput = true};
    pressed.points.push_back(StrokePoint{.position = stroke->lastPage, .material = line, .state = StrokePoint::State::Temporary});
    canvas->brushPipeline.Run(pressed, *canvas);
  }
}

void CanvasInputController::OnBeginDrag(engine::PointerEventData& e) { OnDrag(e); }

void CanvasInputController::OnDrag(engine::PointerEventData& e) {
  auto* canvas = settings.canvas.get();
  if (!canvas || !stroke) return;
  // This runs before the brush is read below, so the very event that passes the threshold already
  // pans.
  SwitchToMagnifier(e.position);
  LineConfig& line = *settings.lineConfig;
  glm::vec2 page = canvas->ScreenToPage(e.position);
  if (line.brush == Brush::magnifier) {
    // The step is measured from the last event, not from the press, so the page does not jump by
    // the threshold distance when a bucket turns into a pan.
    canvas->Pan(e.position - stroke->lastScreen);
    stroke->dragged = true;
  } else if (BrushCollection::IsPencilTool(line.brush)) {
    canvas->StrokeSegment(stroke->lastPage, page, line);
  }
  stroke->lastScreen = e.position;
  // The page point is worked out again because Pan may have moved the page under the finger since
  // `page` was taken.
  stroke->lastPage = canvas->ScreenToPage(e.position);
}

void CanvasInputController::SwitchToMagnifier(glm::vec2 screenPoint) {
  auto* canvas = settings.canvas.get();
  // Once `restore` is filled the switch has been made; going on could save the magnifier as the
  // brush to return to.
  if (!canvas || !stroke || stroke->restore) return;
  LineConfig& line = *settings.lineConfig;
  if (!BrushCollection::IsMagnifierSwitchEnabled(line.brush)) return;
  float height = canvas->Height > 0.0f ? canvas->Height : 768.0f;
  // The distance is the straight line from the press, not the path travelled. With a height of
  // 1000 the limit is about 50, so 40 away is still a fill and 60 away is a pan.
  if (glm::length(screenPoint - stroke->pressScreen) < height * kPanShare) return;
  stroke->restore = line.brush;
  line.brush = Brush::magnifier;
  // The colour previewed on the press is dropped, as this stroke will no longer fill anything.
  canvas->ClearTemporary();
}

void CanvasInputController::OnEndDrag(engine::PointerEventData& e) { EndStroke(e.position); }

void CanvasInputController::OnPointerUp(engine::PointerEventData& e) { EndStroke(e.position); }

void CanvasInputController::EndStroke(glm::vec2 screenPoint) {
  auto* canvas = settings.canvas.get();
  if (!canvas || !stroke) return;
  // The stroke is copied and cleared before anything else runs, so listeners called further down
  // see painting() as false and a second end event returns early.
  Stroke done = *stroke;
  stroke.reset();
  LineConfig& line = *settings.lineConfig;
  // Taken before the child's brush is put back: a bucket drag that became a pan ends here as the
  // magnifier, and so gives no fill, splash, snapshot or OnLineEnds.
  Brush brush = line.brush;
  if (BrushCollection::IsFillTool(brush)) {
    // The region under the lifting finger is filled; where it pressed only anchors the stroke.
    canvas->ClearTemporary();
    StrokeContext lifted{.points = {}, .fromScreenInput = true};
    lifted.points.push_back(StrokePoint{.position = canvas->ScreenToPage(done.pressScreen), .material = line, .basePoint = true});
    lifted.points.push_back(StrokePoint{.position = canvas->ScreenToPage(screenPoint), .material = line});
    canvas->brushPipeline.Run(lifted, *canvas);
  } else if (brush == Brush::magnifier && !done.dragged) {
    // Any drag event with the zoom tool sets `dragged`, however short, so a pan is not followed by
    // a zoom.
    canvas->ZoomAt(screenPoint, kZoomStep);
  }
  if (done.restore) line.brush = *done.restore;
  EndOfStroke(brush, screenPoint, true);
}

void CanvasInputController::PaintStroke(glm::vec2 pagePoint, bool events) {
  auto* canvas = settings.canvas.get();
  if (!canvas) return;
  const LineConfig& line = *settings.lineConfig;
  if (BrushCollection::IsFillTool(line.brush)) {
    StrokeContext made{.points = {}, .fromScreenInput = false};
    made.points.push_back(StrokePoint{.position = pagePoint, .material = line});
    canvas->brushPipeline.Run(made, *canvas);
  } else if (BrushCollection::IsPencilTool(line.brush)) {
    canvas->StrokeSegment(pagePoint, pagePoint, line);
  }
  // The page point goes back to screen points because EndOfStroke places the splash by them.
  EndOfStroke(line.brush, canvas->PageToScreen(pagePoint), events);
}

// `events` holds back OnLineEnds alone; the splash and the snapshot still happen without it.
// PausePaintEffect silences both the sparkles and OnPaintSplash.
void CanvasInputController::EndOfStroke(Brush brush, glm::vec2 screenPoint, bool events) {
  auto* canvas = settings.canvas.get();
  if (!PausePaintEffect && BrushCollection::IsFillTool(brush)) {
    ShowPaintEffect(screenPoint, settings.lineConfig->color);
    OnPaintSplash(screenPoint, settings.lineConfig->color);
  }
  if (canvas && canvas->autoSnapshots && brush != Brush::magnifier) canvas->ForceSnapshot();
  if (events && brush != Brush::magnifier) OnLineEnds();
}

glm::vec3 CanvasInputController::EffectPoint(glm::vec2 screenPoint, float depth) const {
  const auto* camera = settings.effectCamera.get();
  const auto* area = settings.effectArea.get();
  // With no camera or area to map through, the screen point is passed on unchanged as x and y.
  if (!camera || !area) return {screenPoint, depth};
  auto corners = area->WorldCorners();
  glm::vec2 c0(corners[0]), c2(corners[2]);
  // The point becomes a share of the area: with corners (100, 50) and (900, 650), the point (500,
  // 350) gives (0.5, 0.5), the middle of the camera's view. The small floor avoids a division by
  // zero when the area has no size yet.
  glm::vec2 share = (screenPoint - c0) / glm::max(c2 - c0, glm::vec2(1e-3f));
  glm::vec3 world = camera->ViewportToWorldPoint({share, 0.0f});
  return {world.x, world.y, depth};
}

void CanvasInputController::ShowPaintEffect(glm::vec2 screenPoint, engine::Rgba8 colour) {
  auto* effect = settings.paintEffect.get();
  if (!effect) return;
  // The emitter's own look is saved once, before the first change to it. With a scale of 0.75 a
  // start size of 2 becomes 1.5 at every splash; scaling the live settings instead would give
  // 1.125 at the second.
  if (!paintEffectLook) paintEffectLook = effect->settings;
  effect->ClearParticles();
  ShowEffectPicture(true);
  engine::Color tint{colour.r / 255.0f, colour.g / 255.0f, colour.b / 255.0f, 1.0f};
  effect->settings.startColor = tint;
  // They pale as they fly, so they show over the paint they came with.
  effect->settings.endColor = engine::Color::White().WithAlpha(0.0f);
  effect->transform().SetPosition(EffectPoint(screenPoint, kPaintEffectDepth));
  // Its sparkles fly and grow in world units, so its size follows what its camera sees.
  const auto* camera = settings.effectCamera.get();
  float scale = kPaintEffectScale * (camera ? camera->settings.orthographicSize : 1.0f);
  effect->transform().SetLocalScale(glm::vec3(scale, scale, 1.0f));
  const engine::ParticleEmitter::Settings& look = *paintEffectLook;
  effect->settings.startSize = look.startSize * scale;
  effect->settings.endSize = look.endSize * scale;
  effect->settings.speedMin = look.speedMin * scale;
  effect->settings.speedMax = look.speedMax * scale;
  effect->settings.radius = look.radius * scale;
  effect->settings.gravity = look.gravity * scale;
  EmitParticles();
}

void CanvasInputController::SetPaintEffect(engine::ParticleEmitter& effect, engine::Camera& camera, engine::RectTransform& area,
                                          engine::Object* picture) {
  settings.paintEffect = effect;
  settings.effectCamera = camera;
  settings.effectArea = area;
  settings.effectPicture = picture;
  // The saved look belongs to the emitter set before, so the next splash must save the new one's.
  paintEffectLook.reset();
  ShowEffectPicture(false);
}

void CanvasInputController::ShowEffectPicture(bool on) {
  // A picture a camera draws into is drawn afresh every frame, so the still page rests both.
  settings.effectPicture.IfAlive([on](engine::Object& o) { o.SetActive(on); });
  // Without a picture the camera is left as it is.
  if (settings.effectPicture) settings.effectCamera.IfAlive([on](engine::Camera& c) { c.object().SetActive(on); });
}

void CanvasInputController::LateTick() {
  auto* effect = settings.paintEffect.get();
  auto* picture = settings.effectPicture.get();
  // ShowPaintEffect shows the picture and bursts in one call, so this check does not fall between
  // the two. Testing activeSelf keeps it from switching things off again every frame.
  if (effect && picture && picture->activeSelf() && effect->particleCount() == 0) ShowEffectPicture(false);
}

void CanvasInputController::EmitParticles() {
  settings.paintEffect.IfAlive([](engine::ParticleEmitter& p) { p.Burst(kPaintParticles); });
}

}  // namespace coloring
