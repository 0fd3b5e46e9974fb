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

glm::vec2 ColoringPageConfig::GetSize() {
  if (width != -1.0f) return {width, height};
  if (const auto* outline = OutlineTexture()) return {outline->width(), outline->height()};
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
  float scale = std::min(kLongestSide / size.x, kLongestSide / size.y);
  return {CeilPixels(size.x * scale), CeilPixels(size.y * scale)};
}

std::optional<engine::PixelImage> ColoringPageConfig::BuildSvgSprite(const std::string& path, bool nearest) const {
  if (path.empty()) return std::nullopt;
  auto image = engine::Assets().LoadImage(path + ".png");
  if (!image) {
    engine::log::Warning("the page picture {} cannot be read", path);
    return std::nullopt;
  }
  if (width == -1.0f) return image;
  float scale = std::min(kLongestSide / width, kLongestSide / height);
  int w = CeilPixels(width * scale);
  int h = CeilPixels(height * scale);
  if (image->width() == w && image->height() == h) return image;
  return ScaleImage(ReadjustTextureSize(*image), w, h, nearest);
}

void ColoringPageConfig::BuildOutlineSprite(bool createTexture) {
  if (!createTexture || outlineBuilt) return;
  outlineBuilt = true;
  outlineTexture = BuildSvgSprite(outlinePath, false);
}

void ColoringPageConfig::BuildRegionSprite(bool createTexture) {
  if (!createTexture || regionBuilt) return;
  regionBuilt = true;
  regionTexture = BuildSvgSprite(RegionPath, true);
  if (!regionTexture) return;
  // Index 0 is ink or paper no region covers: white, as the share measurement expects.
  for (engine::Rgba8& p : regionTexture->pixels()) {
    if (p.r == 0) p = {255, 255, 255, 255};
  }
}

const engine::PixelImage* ColoringPageConfig::OutlineTexture() {
  BuildOutlineSprite(true);
  return outlineTexture ? &*outlineTexture : nullptr;
}

const engine::PixelImage* ColoringPageConfig::RegionTexture() {
  BuildRegionSprite(true);
  return regionTexture ? &*regionTexture : nullptr;
}

engine::SpriteRef ColoringPageConfig::Icon() const {
  auto image = engine::Assets().LoadImage(IconPath + ".png");
  if (!image) return nullptr;
  glm::vec2 centre(image->width() * 0.5f, image->height() * 0.5f);
  return image->CutSprite({0, 0, image->width(), image->height()}, centre);
}

engine::PixelImage ColoringPageConfig::ReadjustTextureSize(const engine::PixelImage& texture) const {
  if (width <= 0.0f || height <= 0.0f || texture.empty()) return texture;
  float pageRatio = width / height;
  float textureRatio = static_cast<float>(texture.width()) / static_cast<float>(texture.height());
  int w = texture.width(), h = texture.height();
  if (pageRatio > textureRatio) {
    w = static_cast<int>(std::ceil(texture.height() * pageRatio));
  } else {
    h = static_cast<int>(std::ceil(texture.width() / pageRatio));
  }
  engine::PixelImage out(w, h, texture.Get(0, 1));
  int ox = (w - texture.width()) / 2, oy = (h - texture.height()) / 2;
  for (int y = 0; y < texture.height(); ++y) {
    auto row = texture.Row(y);
    std::copy(row.begin(), row.end(), out.Row(y + oy).begin() + ox);
  }
  return out;
}

engine::PixelImage ScaleImage(const engine::PixelImage& from, int width, int height, bool nearest) {
  engine::PixelImage out(width, height);
  if (from.empty() || width <= 0 || height <= 0) return out;
  float sx = static_cast<float>(from.width()) / static_cast<float>(width);
  float sy = static_cast<float>(from.height()) / static_cast<float>(height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      float fx = (static_cast<float>(x) + 0.5f) * sx - 0.5f;
      float fy = (static_cast<float>(y) + 0.5f) * sy - 0.5f;
      if (nearest) {
        int nx = std::clamp(static_cast<int>(std::floor(fx + 0.5f)), 0, from.width() - 1);
        int ny = std::clamp(static_cast<int>(std::floor(fy + 0.5f)), 0, from.height() - 1);
        out.Set(x, y, from.Get(nx, ny));
        continue;
      }
      int x0 = std::clamp(static_cast<int>(std::floor(fx)), 0, from.width() - 1);
      int y0 = std::clamp(static_cast<int>(std::floor(fy)), 0, from.height() - 1);
      int x1 = std::min(x0 + 1, from.width() - 1), y1 = std::min(y0 + 1, from.height() - 1);
      float tx = std::clamp(fx - static_cast<float>(x0), 0.0f, 1.0f), ty = std::clamp(fy - static_cast<float>(y0), 0.0f, 1.0f);
      auto mix = [&](auto channel) {
        float a = channel(from.Get(x0, y0)) * (1 - tx) + channel(from.Get(x1, y0)) * tx;
        float b = channel(from.Get(x0, y1)) * (1 - tx) + channel(from.Get(x1, y1)) * tx;
        return static_cast<uint8_t>(std::lround(a * (1 - ty) + b * ty));
      };
      out.Set(x, y, {mix([](engine::Rgba8 p) { return static_cast<float>(p.r); }), mix([](engine::Rgba8 p) { return static_cast<float>(p.g); }),
                     mix([](engine::Rgba8 p) { return static_cast<float>(p.b); }), mix([](engine::Rgba8 p) { return static_cast<float>(p.a); })});
    }
  }
  return out;
}

}  // namespace coloring
