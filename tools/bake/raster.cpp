/*
 * Parses SVG text with librsvg, draws it through cairo into an Image, and works on the pixels
 * directly. Each drawing call makes its own cairo context over the image's surface, so settings
 * such as tolerance do not carry over to the next call. Code that touches pixels flushes the
 * surface first, and Extrude marks it dirty afterwards, to keep cairo and the raw memory in step.
 * WritePng comes last, because it changes the pixel format in place.
 */
#include "raster.h"

#include <cairo.h>
#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "png.h"
#include "sheet.h"

namespace bake {

namespace {

struct Unref {
  void operator()(RsvgHandle* h) const { g_object_unref(h); }
  void operator()(cairo_t* c) const { cairo_destroy(c); }
  void operator()(GError* e) const { g_error_free(e); }
};

// The error is owned before the check, so it is freed on the throwing path too.
std::unique_ptr<RsvgHandle, Unref> Load(const std::string& svg) {
  GError* raw = nullptr;
  std::unique_ptr<RsvgHandle, Unref> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &raw));
  std::unique_ptr<GError, Unref> error(raw);
  if (!handle) throw BakeError(fmt::format("the sheet does not parse ({})", error ? error->message : "?"));
  return handle;
}

}  // namespace

void Image::Destroy::operator()(_cairo_surface* s) const { cairo_surface_destroy(s); }

// The surface is declared first in the class and so is made first; data and stride are read from
// it. If the check throws, the surface is still released, as it is a finished member by then. A
// new image starts fully transparent.
Image::Image(int width, int height)
    : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      width(width),
      height(height),
      data(cairo_image_surface_get_data(surface.get())),
      stride(cairo_image_surface_get_stride(surface.get())) {
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS || !data) {
    throw BakeError(fmt::format("cannot make a {}x{} image", width, height));
  }
}

// Looks at alpha alone, which is enough for premultiplied pixels. The rectangle must lie inside
// the image, as nothing here clips it.
bool Image::IsClear(PixelRect r) const {
  cairo_surface_flush(surface.get());
  for (int y = r.y; y < r.y + r.height; ++y) {
    for (int x = r.x; x < r.x + r.width; ++x) {
      if (At(x, y) >> 24) return false;
    }
  }
  return true;
}

// Only pixels outside the rectangle are written and only pixels inside it are read, so the order
// of the copy does not matter. The rectangle must not be empty. The padding is cut at the image's
// borders.
void Image::Extrude(PixelRect r, int padding, const std::string& tile) {
  cairo_surface_flush(surface.get());
  bool wrapX = tile.find('x') != std::string::npos;
  bool wrapY = tile.find('y') != std::string::npos;
  // For a span of 5 pixels from 10, position 8 maps to 13 when wrapping and to 10 when clamped.
  // Adding length before the second remainder keeps positions left of the start from going
  // negative.
  auto source = [](int v, int start, int length, bool wrap) {
    if (wrap) return start + ((v - start) % length + length) % length;
    return std::clamp(v, start, start + length - 1);
  };
  int top = std::max(0, r.y - padding), bottom = std::min(height, r.y + r.height + padding);
  int left = std::max(0, r.x - padding), right = std::min(width, r.x + r.width + padding);
  for (int y = top; y < bottom; ++y) {
    bool insideY = y >= r.y && y < r.y + r.height;
    int sy = source(y, r.y, r.height, wrapY);
    for (int x = left; x < right; ++x) {
      // Jumps to the rectangle's last column, and the loop's own step then leaves it, so the
      // inside is skipped at once.
      if (insideY && x >= r.x && x < r.x + r.width) {
        x = r.x + r.width - 1;
        continue;
      }
      At(x, y) = At(source(x, r.x, r.width, wrapX), sy);
    }
  }
  cairo_surface_mark_dirty(surface.get());
}

void Image::WritePng(const std::filesystem::path& file) && {
  cairo_surface_flush(surface.get());
  for (int y = 0; y < height; ++y) {
    uint8_t* out = data + static_cast<ptrdiff_t>(y) * stride;
    for (int x = 0; x < width; ++x, out += 4) {
      uint32_t p = At(x, y);
      uint32_t a = p >> 24;
      // Undoes the premultiplication, rounding to nearest: a channel of 64 at alpha 128 gives
      // (16320 + 64) / 128 = 128. Clear pixels become 0, which also avoids dividing by zero.
      auto straight = [a](uint32_t c) { return static_cast<uint8_t>(a ? (c * 255 + a / 2) / a : 0); };
      out[0] = straight((p >> 16) & 0xff);
      out[1] = straight((p >> 8) & 0xff);
      out[2] = straight(p & 0xff);
      out[3] = static_cast<uint8_t>(a);
    }
  }
  // The stride goes along because cairo decides how far apart rows lie.
  WritePngFile(file, data, width, height, static_cast<size_t>(stride));
}

namespace {

Image Draw(RsvgHandle* handle, int width, int height, bool antialias = true, double flattening = 0) {
  Image image(width, height);
  std::unique_ptr<cairo_t, Unref> cr(cairo_create(image.Surface()));
  if (!antialias) cairo_set_antialias(cr.get(), CAIRO_ANTIALIAS_NONE);
  // The tolerance is in pixels of the image, not in the document's units.
  if (flattening > 0) cairo_set_tolerance(cr.get(), flattening);
  RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
  GError* raw = nullptr;
  bool drawn = rsvg_handle_render_document(handle, cr.get(), &viewport, &raw);
  std::unique_ptr<GError, Unref> error(raw);
  if (!drawn) throw BakeError(fmt::format("the sheet cannot be drawn ({})", error ? error->message : "?"));
  cairo_surface_flush(image.Surface());
  return image;
}

}  // namespace

void Svg::Unref::operator()(_RsvgHandle* h) const { g_object_unref(h); }

// Load's pointer and the member have different deleter types, so ownership passes through the raw
// pointer.
Svg::Svg(const std::string& text) : handle(Load(text).release()) {}

void Svg::DrawOnto(const Image& image, const std::string& element, double flattening) const {
  std::unique_ptr<cairo_t, bake::Unref> cr(cairo_create(image.Surface()));
  if (flattening > 0) cairo_set_tolerance(cr.get(), flattening);
  RsvgRectangle viewport{0, 0, static_cast<double>(image.Width()), static_cast<double>(image.Height())};
  GError* raw = nullptr;
  bool drawn = element.empty()
                   ? rsvg_handle_render_document(handle.get(), cr.get(), &viewport, &raw)
                   : rsvg_handle_render_layer(handle.get(), cr.get(), ("#" + element).c_str(), &viewport, &raw);
  std::unique_ptr<GError, bake::Unref> error(raw);
  if (!drawn) throw BakeError(fmt::format("the page cannot be drawn ({})", error ? error->message : "?"));
  cairo_surface_flush(image.Surface());
}

Image RenderSvg(const std::string& svg, int width, int height, bool antialias, double flattening) {
  return Draw(Load(svg).get(), width, height, antialias, flattening);
}

std::pair<double, double> SizeOf(const std::string& svg) {
  auto handle = Load(svg);
  double width = 0, height = 0;
  if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &width, &height) || width <= 0 || height <= 0) {
    throw BakeError("the sheet gives no width and height in pixels");
  }
  return {width, height};
}

// Sizes round up so that a part of a pixel is not lost: 101 pixels at scale 0.5 make an image 51
// wide. The document is then fitted to that rounded size.
Image RenderAtOwnSize(const std::string& svg, double scale) {
  auto [width, height] = SizeOf(svg);
  return RenderSvg(svg, static_cast<int>(std::ceil(width * scale)), static_cast<int>(std::ceil(height * scale)));
}

}  // namespace bake
