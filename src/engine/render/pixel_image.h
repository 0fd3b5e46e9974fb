#pragma once
// A picture in memory: RGBA8 with straight alpha, row 0 the bottom row, (0,0) the bottom-left
// pixel. Colouring pages, photos of the player's drawings and read-backs of render textures are
// pixel images; upload one to draw it, and cut sprites from rectangles of it.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class Texture;
struct Sprite;
struct TextureOptions;

struct Rgba8 {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 0;
  bool operator==(const Rgba8&) const = default;
};

/// A rectangle of pixels; x, y is its bottom-left corner.
struct PixelRect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  bool operator==(const PixelRect&) const = default;
};

class PixelImage {
 public:
  PixelImage() = default;
  PixelImage(int width, int height, Rgba8 fill = {});
  /// A copy has the same pixels but no texture of its own yet.
  PixelImage(const PixelImage& other) : w(other.w), h(other.h), data(other.data) {}
  PixelImage& operator=(const PixelImage& other);
  PixelImage(PixelImage&&) = default;
  PixelImage& operator=(PixelImage&&) = default;

  int width() const { return w; }
  int height() const { return h; }
  bool empty() const { return w == 0 || h == 0; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }

  /// Outside the image: a transparent pixel.
  Rgba8 Get(int x, int y) const { return Contains(x, y) ? data[Index(x, y)] : Rgba8{}; }
  /// Outside the image: ignored.
  void Set(int x, int y, Rgba8 c) {
    if (Contains(x, y)) data[Index(x, y)] = c;
  }
  void Fill(Rgba8 c);
  void FillRect(PixelRect r, Rgba8 c);
  /// A new size; the overlap with the old pixels (from the bottom left) is kept, the rest cleared.
  /// The next Upload makes a new texture, so sprites cut before keep the old one, intact.
  void Resize(int width, int height);
  /// Row y, bottom row first, width() pixels.
  std::span<Rgba8> Row(int y) { return {data.data() + Index(0, y), static_cast<size_t>(w)}; }
  std::span<const Rgba8> Row(int y) const { return {data.data() + Index(0, y), static_cast<size_t>(w)}; }
  std::span<Rgba8> pixels() { return data; }
  std::span<const Rgba8> pixels() const { return data; }
  /// A copy of a rectangle (clipped to the image).
  PixelImage Crop(PixelRect r) const;

  /// Sends the pixels to the GPU (a no-op without one) and returns the texture that shows them.
  /// The same size reuses the texture, so whatever holds it shows the new pixels.
  const std::shared_ptr<Texture>& Upload();
  const std::shared_ptr<Texture>& Upload(const TextureOptions& options);
  /// The last uploaded texture, or null.
  const std::shared_ptr<Texture>& texture() const { return tex; }
  /// A sprite over a rectangle of the uploaded texture (uploading first if never uploaded).
  /// `pivot` is in rectangle pixels from its bottom-left corner.
  std::shared_ptr<const Sprite> CutSprite(PixelRect rect, glm::vec2 pivot, float pixelsPerUnit = 100.0f);

  // Files and bytes: PNG and JPEG (through SDL_image).
  static std::optional<PixelImage> Decode(std::span<const uint8_t> bytes);
  static std::optional<PixelImage> Load(const std::filesystem::path& path);
  std::vector<uint8_t> EncodePng() const;
  /// `quality` 0 to 100. JPEG has no alpha: pixels are written as they are over black.
  std::vector<uint8_t> EncodeJpeg(int quality = 90) const;
  bool SavePng(const std::filesystem::path& path) const;
  bool SaveJpeg(const std::filesystem::path& path, int quality = 90) const;

 private:
  size_t Index(int x, int y) const { return static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x); }

  int w = 0;
  int h = 0;
  std::vector<Rgba8> data;
  std::shared_ptr<Texture> tex;
};

/// The width and height of a PNG or JPEG file, read from its header where possible.
std::optional<glm::ivec2> ReadImageSize(const std::filesystem::path& path);

}  // namespace engine
