#pragma once
// A colouring page as the canvas opens it: its id and its two baked pictures, the ink drawn over the
// paint and the map of the regions a bucket fills, both scaled to the page's size on the screen.
#include <memory>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/pixel_image.h"
#include "engine/render/sprite.h"
#include "foundation/coloring/picture_material.h"

namespace coloring {

/// What the canvas asks of any page.
class PageConfig {
 public:
  virtual ~PageConfig() = default;

  std::string UniqueId;
  /// A picture the page may start from, read from the assets when first asked for.
  std::string startImagePath;
  std::optional<engine::PixelImage> startImageTexture;

  /// The page's size in canvas pixels.
  virtual glm::vec2 GetSize() = 0;
  /// The start picture, read from `startImagePath` the first time; null when there is none.
  const engine::PixelImage* StartImage();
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
  /// The painting area's size once set, else the size of the outline, the start picture or the
  /// region map, the first of them there is.
  glm::vec2 GetSize() override;
  /// Sets the painting area the page is fitted to.
  void SetPaintingArea(glm::vec2 size);
  const engine::PixelImage* OutlineTexture() override;
  const engine::PixelImage* RegionTexture() override;
  /// The stock thumbnail drawn by the bake.
  engine::SpriteRef Icon() const;

  /// How the baked pictures are drawn into the page's textures; made when first asked for.
  const foundation::PictureMaterial& VectorMaterial();
  /// Reads the baked ink once and, with `createTexture`, draws it at the page's size (smoothly,
  /// four samples each way), once.
  void BuildOutlineSprite(bool createTexture);
  /// The same for the region map, drawn to the nearest pixel so its indices stay exact; the
  /// clear pixels around the regions become opaque white.
  void BuildRegionSprite(bool createTexture);
  /// A baked picture of the page with the page's proportions, at its baked size; null when
  /// there is none.
  std::shared_ptr<const engine::PixelImage> BuildSvgSprite(const std::string& path) const;
  /// Ink and region map are drawn with this many samples each way.
  static constexpr int kOutlineAntialiasing = 4;
  static constexpr int kRegionAntialiasing = 1;
  /// A picture with the page's proportions holding `texture`, the margin in its corner colour.
  engine::PixelImage ReadjustTextureSize(const engine::PixelImage& texture) const;
  /// The pixel size of the pictures: the page's proportions, the longest side kLongestSide.
  glm::ivec2 TextureSize();

 private:
  std::shared_ptr<const engine::PixelImage> DrawAtPageSize(const std::shared_ptr<const engine::PixelImage>& picture, int antialiasing);

  std::shared_ptr<const engine::PixelImage> outlineTexture;
  std::unique_ptr<foundation::PictureMaterial> material_;
  /// The baked pictures as read, kept for the page's life.
  std::shared_ptr<const engine::PixelImage> outlineSvgSprite_;
  std::shared_ptr<const engine::PixelImage> regionSvgSprite_;
  std::shared_ptr<const engine::PixelImage> regionTexture;
  bool outlineRead = false;
  bool regionRead = false;
};

/// The page the colouring screen opens next.
struct AppData {
  static std::shared_ptr<PageConfig> SelectedPageConfig;
};

}  // namespace coloring
