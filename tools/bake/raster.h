// Rendering SVG text to pixels with librsvg and cairo, and writing the pixels out as PNG.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

struct _cairo_surface;
struct _RsvgHandle;

namespace bake {

struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

/// Premultiplied 8-bit ARGB pixels, as cairo draws them.
class Image {
 public:
  Image(int width, int height);

  int Width() const { return width; }
  int Height() const { return height; }
  uint32_t& At(int x, int y) { return reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride)[x]; }
  uint32_t At(int x, int y) const {
    return reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride)[x];
  }
  _cairo_surface* Surface() const { return surface.get(); }

  bool IsClear(PixelRect r) const;
  /// Copies the rectangle's edge pixels outward over `padding` pixels, so filtering at its edge
  /// never reaches a neighbour. A picture that repeats wraps round instead, along `tile`.
  void Extrude(PixelRect r, int padding, const std::string& tile);
  /// Writes a straight-alpha RGBA PNG, through a temporary file so a broken run leaves no half page.
  /// The pixels are turned into the file's in place, so the image is used up.
  void WritePng(const std::filesystem::path& file) &&;

 private:
  struct Destroy {
    void operator()(_cairo_surface* s) const;
  };
  std::unique_ptr<_cairo_surface, Destroy> surface;
  int width;
  int height;
  unsigned char* data;
  int stride;
};

/// A parsed SVG document, drawn whole or one element at a time over what an image already holds.
class Svg {
 public:
  explicit Svg(const std::string& text);

  /// Draws the document fitted to the image, or only the element with that id, where it lies in the whole.
  /// Curves are cut into straight pieces that stray at most `flattening` pixels from the true
  /// curve; 0 leaves cairo's own setting.
  void DrawOnto(const Image& image, const std::string& element = "", double flattening = 0) const;

 private:
  struct Unref {
    void operator()(_RsvgHandle* h) const;
  };
  std::unique_ptr<_RsvgHandle, Unref> handle;
};

/// Renders a whole SVG document into width x height pixels. Without antialiasing every pixel is
/// either covered or not, though the document must also ask for crisp edges, as librsvg sets the
/// mode again for each shape.
Image RenderSvg(const std::string& svg, int width, int height, bool antialias = true, double flattening = 0);

/// The width and height in pixels a document asks for.
std::pair<double, double> SizeOf(const std::string& svg);

/// Renders a document at the size it asks for, times `scale`.
Image RenderAtOwnSize(const std::string& svg, double scale);

}  // namespace bake
