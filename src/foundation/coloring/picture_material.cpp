/*
 * Resamples a picture by mapping points of each drawn pixel back into the source. Draw stretches
 * and takes its colours from Sample; DrawFitted works out a proportional size, lets Draw fill it
 * and copies the rows into a larger canvas. A single sample carries plain colour and averaged ones
 * carry premultiplied colour, so Draw writes the two cases differently.
 */
#include "foundation/coloring/picture_material.h"

#include <algorithm>
#include <cmath>

namespace foundation {

namespace {

glm::vec4 Of(engine::Rgba8 p) { return {p.r, p.g, p.b, p.a}; }

/// Colour times coverage: what blends between a line and the clear paper beside it.
glm::vec4 Premultiplied(engine::Rgba8 p) { return {p.r * (p.a / 255.0f), p.g * (p.a / 255.0f), p.b * (p.a / 255.0f), p.a}; }

uint8_t Byte(float v) { return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

}  // namespace

glm::vec4 PictureMaterial::Sample(const engine::PixelImage& picture, glm::vec2 at, bool nearest) {
  // Shifts pixel centres onto whole numbers, so the fraction of f is the weight of the next pixel.
  glm::vec2 f = at - 0.5f;
  if (nearest) {
    int x = std::clamp(static_cast<int>(std::floor(f.x + 0.5f)), 0, picture.width() - 1);
    int y = std::clamp(static_cast<int>(std::floor(f.y + 0.5f)), 0, picture.height() - 1);
    return Of(picture.Get(x, y));
  }
  // Points in the outer half pixel repeat the edge: at.x 0.25 gives f.x -0.25, x0 is raised from
  // -1 to 0 and tx to 0, so pixel 0 counts alone.
  int x0 = std::clamp(static_cast<int>(std::floor(f.x)), 0, picture.width() - 1);
  int y0 = std::clamp(static_cast<int>(std::floor(f.y)), 0, picture.height() - 1);
  int x1 = std::min(x0 + 1, picture.width() - 1), y1 = std::min(y0 + 1, picture.height() - 1);
  float tx = std::clamp(f.x - static_cast<float>(x0), 0.0f, 1.0f), ty = std::clamp(f.y - static_cast<float>(y0), 0.0f, 1.0f);
  glm::vec4 a = Premultiplied(picture.Get(x0, y0)) * (1 - tx) + Premultiplied(picture.Get(x1, y0)) * tx;
  glm::vec4 b = Premultiplied(picture.Get(x0, y1)) * (1 - tx) + Premultiplied(picture.Get(x1, y1)) * tx;
  return a * (1 - ty) + b * ty;
}

engine::PixelImage PictureMaterial::Draw(const engine::PixelImage& picture, glm::ivec2 size, int antialiasing) const {
  engine::PixelImage out(std::max(size.x, 0), std::max(size.y, 0));
  if (picture.empty() || size.x <= 0 || size.y <= 0) return out;
  int n = std::max(antialiasing, 1);
  glm::vec2 step(static_cast<float>(picture.width()) / static_cast<float>(size.x), static_cast<float>(picture.height()) / static_cast<float>(size.y));
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      // Colours are averaged by how much each sample covers (the smooth samples come premultiplied),
      // so clear samples add no dark rim.
      glm::vec3 colour(0.0f);
      float alpha = 0.0f;
      glm::vec4 last(0.0f);
      for (int j = 0; j < n; ++j) {
        for (int i = 0; i < n; ++i) {
          // Samples sit at the cell centres of an n x n grid: 4 pixels drawn as 2 give step 2, and
          // with n 2 the first drawn pixel samples at 0.5 and 1.5.
          glm::vec2 at((static_cast<float>(x) + (static_cast<float>(i) + 0.5f) / static_cast<float>(n)) * step.x,
                       (static_cast<float>(y) + (static_cast<float>(j) + 0.5f) / static_cast<float>(n)) * step.y);
          last = Sample(picture, at, n == 1);
          colour += glm::vec3(last);
          alpha += last.a;
        }
      }
      if (n == 1) {
        out.Set(x, y, {Byte(last.r), Byte(last.g), Byte(last.b), Byte(last.a)});
      } else if (alpha > 0.0f) {
        // Dividing by the summed alpha undoes the premultiplying: one opaque sample of red 200 and
        // three clear ones sum to 200 and 255, so red stays 200 and alpha becomes 64.
        glm::vec3 c = colour / alpha * 255.0f;
        out.Set(x, y, {Byte(c.r), Byte(c.g), Byte(c.b), Byte(alpha / static_cast<float>(n * n))});
      } else {
        out.Set(x, y, {Byte(last.r), Byte(last.g), Byte(last.b), 0});
      }
    }
  }
  return out;
}

engine::PixelImage PictureMaterial::DrawFitted(const engine::PixelImage& picture, glm::ivec2 size, int antialiasing) const {
  engine::PixelImage out(std::max(size.x, 0), std::max(size.y, 0));
  if (picture.empty() || size.x <= 0 || size.y <= 0) return out;
  float scale = std::min(static_cast<float>(size.x) / static_cast<float>(picture.width()),
                         static_cast<float>(size.y) / static_cast<float>(picture.height()));
  // A 400 x 200 picture in a 100 x 100 square gets scale 0.25, inner 100 x 50 and offset (0, 25).
  // The lower bound of 1 keeps a very thin picture from rounding away to nothing.
  glm::ivec2 inner(std::max(1, static_cast<int>(std::lround(picture.width() * scale))),
                   std::max(1, static_cast<int>(std::lround(picture.height() * scale))));
  // The row copy below writes inner.x pixels starting at at.x, so inner must not exceed size.
  inner = glm::min(inner, size);
  engine::PixelImage drawn = Draw(picture, inner, antialiasing);
  glm::ivec2 at = (size - inner) / 2;
  for (int y = 0; y < inner.y; ++y) {
    auto row = drawn.Row(y);
    std::copy(row.begin(), row.end(), out.Row(at.y + y).begin() + at.x);
  }
  return out;
}

}  // namespace foundation
