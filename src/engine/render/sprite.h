#pragma once
// A sprite: a rectangle of a texture with a pivot, a size in world units, optional slice margins
// and named anchors. Sheets make them from their manifests; pixel images and render textures cut
// them at run time. Held as SpriteRef; the sprite keeps its texture alive.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/pixel_image.h"

namespace engine {

class Texture;

struct Sprite {
  /// "sheet/id" for sheet sprites.
  std::string name;
  std::shared_ptr<Texture> texture;
  /// In texture pixels, from the texture's bottom-left corner.
  PixelRect rect;
  /// Where the sprite's (0,0) is, in texture pixels from the rectangle's bottom-left corner.
  glm::vec2 pivot{0.0f};
  /// Texture pixels to one world unit.
  float pixelsPerUnit = 100.0f;
  /// Texture pixels per pixel of the sheet it was drawn in: a sheet baked small for a small screen
  /// has fewer texture pixels for the same picture.
  float bakeScale = 1.0f;
  /// Width and height in world units as the sheet's own scale rounds them, and the bottom-left
  /// corner round the pivot, the same in its small set, so that nothing built from a picture's
  /// size depends on the screen. A zero extent: both from rect and pivot.
  glm::vec2 extent{0.0f};
  glm::vec2 origin{0.0f};
  /// Slice margins in texture pixels: left, bottom, right, top. All zero: not sliced.
  glm::vec4 border{0.0f};
  /// World offsets from the pivot, y up.
  std::vector<std::pair<std::string, glm::vec2>> anchors;

  /// Width and height in world units.
  glm::vec2 size() const { return extent != glm::vec2(0.0f) ? extent : glm::vec2(rect.w, rect.h) / pixelsPerUnit; }
  /// Width and height in the pixels it was drawn at, whatever scale its texture was baked at.
  glm::vec2 sheetSize() const { return size() * (pixelsPerUnit / bakeScale); }
  /// The bottom-left and top-right corners in world units around the pivot.
  glm::vec2 min() const { return extent != glm::vec2(0.0f) ? origin : -pivot / pixelsPerUnit; }
  glm::vec2 max() const { return min() + size(); }
  /// The slice margins in world units (left, bottom, right, top).
  glm::vec4 worldBorder() const { return border / pixelsPerUnit; }
  bool sliced() const { return border != glm::vec4(0.0f); }
  std::optional<glm::vec2> Anchor(std::string_view anchorName) const;

  static std::shared_ptr<const Sprite> FromTexture(std::shared_ptr<Texture> texture, PixelRect rect, glm::vec2 pivot,
                                                   float pixelsPerUnit = 100.0f);
};

using SpriteRef = std::shared_ptr<const Sprite>;

}  // namespace engine
