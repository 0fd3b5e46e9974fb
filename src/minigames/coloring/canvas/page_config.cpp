/*
 * Finds a page's baked pictures, reads them when first needed and fits them to the painting area.
 * BuildSvgSprite pads a picture to the page's proportions, then DrawAtPageSize scales it until its
 * longest side is kLongestSide. Finished textures are kept and not redrawn, so SetPaintingArea has
 * to come before the first request for one.
 */
#include "minigames/coloring/canvas/page_config.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/render/asset_store.h"

namespace coloring {

std::shared_ptr<PageConfig> AppData::SelectedPageConfig;

namespace {

// Up to the next whole pixel, but a size a float's rounding puts a hair over a whole one stays it.
int CeilPixels(float v) { return static_cast<int>(std::ceil(v - 1e-3f)); }

std::string Existing(const std::string& path) {
  // The path is returned without ".png" because the loaders add it themselves. An empty result
  // marks a missing picture, which BuildSvgSprite turns into null without a warning.
  return engine::Assets().Exists(path + ".png") ? path : std::string{};
}

}  // namespace

std::shared_ptr<ColoringPageConfig> ColoringPageConfig::ForPage(const std::string& pageId) {
  auto config = std::make_shared<ColoringPageConfig>();
  config->UniqueId = pageId;
  config->RegionPath = Existing(fmt::format("pictures/{}_reg", pageId));
  config->outlinePath = Existing(fmt::format("pictures/{}_outline", pageId));
  config->IconPath = fmt::format("pictures/{}_icon", pageId);
  return config;
}

const engine::PixelImage* PageConfig::StartImage() {
  if (!startImageTexture && !startImagePath.empty()) {
    // A failed load leaves the texture unset, so the next call tries again, unlike the outline and
    // region, which are tried once.
    if (auto image = engine::Assets().LoadImage(startImagePath + ".png")) startImageTexture = std::move(*image);
  }
  return startImageTexture ? &*startImageTexture : nullptr;
}

glm::vec2 ColoringPageConfig::GetSize() {
  // A width of -1 means no painting area is set. The size is then taken from the pictures, which
  // reads them and keeps their textures at the baked size.
  if (width != -1.0f) return {width, height};
  if (const auto* outline = OutlineTexture()) return {outline->width(), outline->height()};
  if (const auto* start = StartImage()) return {start->width(), start->height()};
  if (const auto* region = RegionTexture()) return {region->width(), region->height()};
  engine::log::Info("one of Outline, StartImage or Region picture must be set");
  return {0.0f, 0.0f};
}

void ColoringPageConfig::SetPaintingArea(glm::vec2 size) {
  width = size.x;
  height = size.y;
}

glm::ivec2 ColoringPageConfig::TextureSize() {
  glm::vec2 size = GetSize();
  if (size.x <= 0.0f || size.y <= 0.0f) return {0, 0};
  // The smaller factor keeps both sides within the limit, and it enlarges small pages too: 1000 by
  // 700 is scaled by 2.048 to 2048 by 1433.6, which rounds up to 2048 by 1434.
  float scale = std::min(kLongestSide / size.x, kLongestSide / size.y);
  return {CeilPixels(size.x * scale), CeilPixels(size.y * scale)};
}

const foundation::PictureMaterial& ColoringPageConfig::VectorMaterial() {
  if (!material_) material_ = std::make_unique<foundation::PictureMaterial>();
  return *material_;
}

std::shared_ptr<const engine::PixelImage> ColoringPageConfig::BuildSvgSprite(const std::string& path) const {
  if (path.empty()) return nullptr;
  auto image = engine::Assets().LoadImage(path + ".png");
  if (!image) {
    engine::log::Warning("the page picture {} cannot be read", path);
    return nullptr;
  }
  // A picture baked with the page's proportions is used as it is.
  if (width == -1.0f || image->width() * height == image->height() * width) return std::make_shared<const engine::PixelImage>(std::move(*image));
  return std::make_shared<const engine::PixelImage>(ReadjustTextureSize(*image));
}

std::shared_ptr<const engine::PixelImage> ColoringPageConfig::DrawAtPageSize(const std::shared_ptr<const engine::PixelImage>& picture,
                                                                             int antialiasing) {
  if (!picture) return nullptr;
  // Before the page has a size the picture is used as baked.
  if (width == -1.0f) return picture;
  float scale = std::min(kLongestSide / width, kLongestSide / height);
  glm::ivec2 size(CeilPixels(width * scale), CeilPixels(height * scale));
  // A picture already at the right size is shared, not copied, so callers must not change what
  // they get back.
  if (picture->width() == size.x && picture->height() == size.y) return picture;
  return std::make_shared<const engine::PixelImage>(VectorMaterial().Draw(*picture, size, antialiasing));
}

void ColoringPageConfig::BuildOutlineSprite(bool createTexture) {
  if (!outlineRead) {
    // Set before the read, so a missing or unreadable picture is not looked for again on each
    // call.
    outlineRead = true;
    outlineSvgSprite_ = BuildSvgSprite(outlinePath);
  }
  if (createTexture && !outlineTexture) outlineTexture = DrawAtPageSize(outlineSvgSprite_, kOutlineAntialiasing);
}

void ColoringPageConfig::BuildRegionSprite(bool createTexture) {
  if (!regionRead) {
    regionRead = true;
    regionSvgSprite_ = BuildSvgSprite(RegionPath);
  }
  if (!createTexture || regionTexture || !regionSvgSprite_) return;
  auto drawn = DrawAtPageSize(regionSvgSprite_, kRegionAntialiasing);
  // The cleaning below works on a copy, because `drawn` may be the very picture held in
  // regionSvgSprite_.
  engine::PixelImage map = *drawn;
  // Index 0 is ink or paper no region covers: white, as the share measurement expects.
  for (engine::Rgba8& p : map.pixels()) {
    // The index is read from red, and a clear pixel counts as uncovered whatever its index: red 7
    // with alpha 0 turns white, red 7 with alpha 255 stays.
    if (p.r == 0 || p.a == 0) p = {255, 255, 255, 255};
  }
  regionTexture = std::make_shared<const engine::PixelImage>(std::move(map));
}

const engine::PixelImage* ColoringPageConfig::OutlineTexture() {
  BuildOutlineSprite(true);
  return outlineTexture.get();
}

const engine::PixelImage* ColoringPageConfig::RegionTexture() {
  BuildRegionSprite(true);
  return regionTexture.get();
}

engine::SpriteRef ColoringPageConfig::Icon() const {
  auto image = engine::Assets().LoadImage(IconPath + ".png");
  if (!image) return nullptr;
  glm::vec2 centre(image->width() * 0.5f, image->height() * 0.5f);
  return image->CutSprite({0, 0, image->width(), image->height()}, centre);
}

engine::PixelImage ColoringPageConfig::ReadjustTextureSize(const engine::PixelImage& texture) const {
  // An unset page size or an empty picture gives no usable ratio, so the picture comes back
  // unchanged.
  if (width <= 0.0f || height <= 0.0f || texture.empty()) return texture;
  float pageRatio = width / height;
  float textureRatio = static_cast<float>(texture.width()) / static_cast<float>(texture.height());
  int w = texture.width(), h = texture.height();
  // Only one side grows, so nothing is cropped or scaled: a 1000 by 1000 picture on a 400 by 200
  // page becomes 2000 by 1000, with 500 columns of margin on each side.
  if (pageRatio > textureRatio) {
    w = static_cast<int>(std::ceil(texture.height() * pageRatio));
  } else {
    h = static_cast<int>(std::ceil(texture.width() / pageRatio));
  }
  engine::PixelImage out(w, h, texture.Get(0, 1));
  // The picture is centred; of an odd margin the spare pixel goes to the far side, so 5 extra
  // columns split into 2 and 3.
  int ox = (w - texture.width()) / 2, oy = (h - texture.height()) / 2;
  for (int y = 0; y < texture.height(); ++y) {
    auto row = texture.Row(y);
    std::copy(row.begin(), row.end(), out.Row(y + oy).begin() + ox);
  }
  return out;
}

}  // namespace coloring
