#pragma once
// A colouring page as the canvas opens it: its id and its two baked pictures, the ink drawn over the
// paint and the map of the regions a bucket fills, both scaled to the page's size on the screen.
#include <memory>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/pixel_image.h"
#include "engine/render/sprite.h"

namespace coloring {

/// What the canvas asks of any page.
class PageConfig {
 public:
  virtual ~PageConfig() = default;

  std::string UniqueId;
  std::string startImagePath;

  /// The page's size in canvas pixels.
  virtual glm::vec2 GetSize() = 0;
  /// The thumbnail file of the page in the data folder: "icons/{id}.jpg".
  std::string IconSavePath() const { return "icons/" + UniqueId + ".jpg"; }
};

/// A page with an outline and a region map.
class AdvancedPageConfig : public PageConfig {
 public:
  /// Null when the page has no such picture.
  virtual const engine::PixelImage* OutlineTexture() = 0;
  /// The region map with the lines and the paper around the regions opaque white.
  virtual const engine::PixelImage* RegionTexture() = 0;
};

/// One of the shipped pages, baked to "pictures/{id}_outline.png" and "pictures/{id}_reg.png".
class ColoringPageConfig : public AdvancedPageConfig {
 public:
  /// The longest side of the pictures the canvas paints on.
  static constexpr int kLongestSide = 2048;

  /// The configuration of a shipped page; a path stays empty when its picture is missing.
  static std::shared_ptr<ColoringPageConfig> ForPage(const std::string& pageId);

  std::string outlinePath;
  std::string RegionPath;
  std::string IconPath;
  float width = -1.0f;
  float height = -1.0f;

  const std::string& OutlinePath() const { return outlinePath; }
  /// The painting area's size once set, else the outline's own.
  glm::vec2 GetSize() override;
  /// Sets the painting area the page is fitted to.
  void SetPaintingArea(glm::vec2 size);
  const engine::PixelImage* OutlineTexture() override;
  const engine::PixelImage* RegionTexture() override;
  /// The stock thumbnail drawn by the bake.
  engine::SpriteRef Icon() const;

  /// Builds the ink picture at the page's size (smoothly scaled), once.
  void BuildOutlineSprite(bool createTexture);
  /// Builds the region picture at the page's size (scaled to the nearest pixel), once.
  void BuildRegionSprite(bool createTexture);
  /// A baked picture of the page, scaled to the page's size: bilinear for ink, nearest for the map.
  std::optional<engine::PixelImage> BuildSvgSprite(const std::string& path, bool nearest) const;
  /// A picture with the page's proportions holding `texture`, the margin in its corner colour.
  engine::PixelImage ReadjustTextureSize(const engine::PixelImage& texture) const;
  /// The pixel size of the pictures: the page's proportions, the longest side kLongestSide.
  glm::ivec2 TextureSize();

 private:
  std::optional<engine::PixelImage> outlineTexture;
  std::optional<engine::PixelImage> regionTexture;
  bool outlineBuilt = false;
  bool regionBuilt = false;
};

/// The page the colouring screen opens next.
struct AppData {
  static std::shared_ptr<PageConfig> SelectedPageConfig;
};

/// Scales a picture to a size: nearest keeps exact pixels (region maps), else bilinear.
engine::PixelImage ScaleImage(const engine::PixelImage& from, int width, int height, bool nearest);

}  // namespace coloring
