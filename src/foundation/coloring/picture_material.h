#pragma once
// How a page's baked picture is drawn into a picture of another size, the way the colouring page
// and its thumbnails need it. With `antialiasing` 1 each drawn pixel is the picture's nearest pixel,
// so a region map's colours stay exact; with n above 1 it averages n x n smooth samples (ink).
#include <glm/glm.hpp>

#include "engine/render/pixel_image.h"

namespace foundation {

class PictureMaterial {
 public:
  /// The picture stretched over a new picture of `size`.
  engine::PixelImage Draw(const engine::PixelImage& picture, glm::ivec2 size, int antialiasing) const;
  /// The picture fitted whole into `size` with its proportions kept, centred, the rest clear.
  engine::PixelImage DrawFitted(const engine::PixelImage& picture, glm::ivec2 size, int antialiasing) const;

 private:
  /// The picture's colour at a point of its own pixels (pixel centres at +0.5): the nearest
  /// pixel as it is, or a smooth sample premultiplied by its coverage.
  static glm::vec4 Sample(const engine::PixelImage& picture, glm::vec2 at, bool nearest);
};

}  // namespace foundation
