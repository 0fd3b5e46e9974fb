#pragma once
// The brushes of the colouring screen and the line settings every stroke is painted with: which
// brush, which colour, which pattern or glitter picture, how wide.
#include <memory>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/render/pixel_image.h"

namespace coloring {

enum class Brush {
  None,
  magnifier,
  fill,
  patternFill,
  pencil,
  patternPencil,
  eraser,
  stickers,
  glitterPincel,
  glitterFill,
  marker,
};

/// The brush, colour, texture and width the next stroke is painted with; one in the scene.
class LineConfig : public engine::Component {
 public:
  Brush brush = Brush::glitterFill;
  engine::Rgba8 color{255, 208, 74, 255};
  /// A pattern or glitter picture painted in place of the plain colour; it repeats over the page.
  std::shared_ptr<const engine::PixelImage> texture{};
  /// Stroke width in page pixels.
  float scale = 24.0f;
};

/// The scene's ten brushes and the groups they fall in.
class BrushCollection : public engine::Component {
 public:
  explicit BrushCollection(LineConfig& lineConfig) : lineConfig(lineConfig) {}

  static bool IsFillTool(Brush b) { return b == Brush::patternFill || b == Brush::fill || b == Brush::glitterFill; }
  static bool IsPencilTool(Brush b) {
    return b == Brush::pencil || b == Brush::patternPencil || b == Brush::eraser || b == Brush::marker || b == Brush::glitterPincel;
  }
  static bool IsPatternTool(Brush b) { return b == Brush::patternFill || b == Brush::patternPencil; }
  static bool IsMagnifierSwitchEnabled(Brush b) { return IsFillTool(b) || b == Brush::stickers; }

  void SetColor(engine::Rgba8 color) { lineConfig->color = color; }
  /// A colour with a picture turns the plain bucket and pencil to their glitter twins, and back.
  void SetTexture(std::shared_ptr<const engine::PixelImage> texture);
  void SetBrush(Brush b) { lineConfig->brush = b; }
  Brush brush() const { return lineConfig->brush; }
  LineConfig& line() const { return *lineConfig; }

 private:
  engine::Ref<LineConfig> lineConfig;
};

}  // namespace coloring
