/*
 * Stores the picture in the shared line settings and keeps the brush in step with it; brushes
 * other than fill, pencil and their glitter twins stay as they are.
 */
#include "minigames/coloring/tools/brush_collection.h"

namespace coloring {

void BrushCollection::SetTexture(std::shared_ptr<const engine::PixelImage> texture) {
  // Tested before the move below, which leaves `texture` null.
  bool glitter = texture != nullptr;
  lineConfig->texture = std::move(texture);
  Brush& b = lineConfig->brush;
  if (glitter) {
    if (b == Brush::fill) b = Brush::glitterFill;
    if (b == Brush::pencil) b = Brush::glitterPincel;
  } else {
    if (b == Brush::glitterFill) b = Brush::fill;
    if (b == Brush::glitterPincel) b = Brush::pencil;
  }
}

}  // namespace coloring
