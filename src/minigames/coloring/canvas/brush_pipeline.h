#pragma once
// How a stroke's points reach the page: each stroke carries its points through the canvas's brush
// pipeline, a row of filters that each draw or change what they understand. A point is temporary
// while the finger that made it may still turn the stroke into something else (a bucket press can
// become a pan), ready once the stroke stands, and copied once it is on the page.
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "minigames/coloring/tools/brush_collection.h"

namespace coloring {

class CanvasController;

struct StrokePoint {
  enum class State { Temporary, ReadyToApply, CopiedToCanvas };

  /// In page pixels, row 0 the bottom row; the point lands at position + offset.
  glm::vec2 position{0.0f};
  glm::vec2 offset{0.0f};
  /// Degrees about the view axis: turns the point's picture (a pattern) round the point.
  float rotation = 0.0f;
  /// The point's own brush, colour and picture, as they were when it was made.
  LineConfig material;
  /// Where the stroke was anchored (the press); it marks the stroke and is drawn by nothing.
  bool basePoint = false;
  State state = State::ReadyToApply;

  glm::vec2 at() const { return position + offset; }
};

/// One stroke on its way to the page.
struct StrokeContext {
  std::vector<StrokePoint> points;
  /// Made by a finger on the screen (not by the wand), so it may show temporary points.
  bool fromScreenInput = false;
};

class BrushFilter {
 public:
  virtual ~BrushFilter() = default;
  /// Draws or changes the stroke's points; false stops the pipeline for this stroke.
  virtual bool Apply(StrokeContext& stroke, CanvasController& canvas) = 0;
};

/// The region step: every point fills the region under it with its own material. Points ready to
/// apply are filled on the page and marked copied; temporary points (the finger's only) are shown
/// on the page's picture alone, so the page itself is unchanged until the stroke stands. Walks the
/// points from the last to the first, so where two share a region the first point's colour stays.
class RenderSwatchWithPointMaterial_regions : public BrushFilter {
 public:
  /// The frame the filter last drew in; the temporary picture is cleared once a frame before the
  /// first temporary point of that frame.
  int64_t lastUsedFrame = -1;

  bool Apply(StrokeContext& stroke, CanvasController& canvas) override;
};

/// The canvas's filters, run in order over each stroke.
class BrushPipeline {
 public:
  BrushPipeline();
  /// True when every filter reported success.
  bool Run(StrokeContext& stroke, CanvasController& canvas);
  template <typename F>
  F* Find() const {
    for (const auto& f : filters) {
      if (auto* found = dynamic_cast<F*>(f.get())) return found;
    }
    return nullptr;
  }

 private:
  std::vector<std::unique_ptr<BrushFilter>> filters;
};

}  // namespace coloring
