/*
 * Runs a stroke through the filters in order; the one installed here fills regions, on the page
 * for ready points and on the temporary picture for the finger's undecided ones.
 */
#include "minigames/coloring/canvas/brush_pipeline.h"

#include "engine/core/time.h"
#include "minigames/coloring/canvas/canvas_controller.h"

namespace coloring {

bool RenderSwatchWithPointMaterial_regions::Apply(StrokeContext& stroke, CanvasController& canvas) {
  auto frame = static_cast<int64_t>(engine::Time::frame());
  // Compared once before the loop, so a second call in the same frame adds to the temporary
  // picture instead of clearing it.
  bool newFrame = frame != lastUsedFrame;
  lastUsedFrame = frame;
  bool clearedTemporary = false;
  for (auto point = stroke.points.rbegin(); point != stroke.points.rend(); ++point) {
    if (point->basePoint) continue;
    // Floor rather than a plain cast: -0.3 becomes -1 and stays off the page, where a cast would
    // give 0.
    glm::ivec2 at(glm::floor(point->at()));
    if (point->state == StrokePoint::State::ReadyToApply) {
      canvas.Fill(at, point->material, point->rotation, point->at());
      // Keeps a later run over the same stroke from filling this point again.
      point->state = StrokePoint::State::CopiedToCanvas;
    } else if (point->state == StrokePoint::State::Temporary && stroke.fromScreenInput) {
      if (newFrame && !clearedTemporary) {
        canvas.ClearTemporary();
        clearedTemporary = true;
      }
      canvas.FillTemporary(at, point->material, point->rotation, point->at());
    }
  }
  // A point on a line or off the page simply fills nothing: the stroke still stands.
  return true;
}

BrushPipeline::BrushPipeline() { filters.push_back(std::make_unique<RenderSwatchWithPointMaterial_regions>()); }

bool BrushPipeline::Run(StrokeContext& stroke, CanvasController& canvas) {
  for (const auto& f : filters) {
    if (!f->Apply(stroke, canvas)) return false;
  }
  return true;
}

}  // namespace coloring
