/*
 * Holds pictures as rows of RGBA pixels, moves them to and from PNG and JPEG through SDL_image,
 * and uploads them as textures. Rows are stored bottom first while SDL surfaces run top first, so
 * both surface converters flip the picture. Pixel edits touch memory only; the texture keeps its
 * old content until the next Upload. Encoding goes through a surface into a byte vector, and an
 * empty vector is the failure signal that the save path turns into false.
 */
#include "engine/render/pixel_image.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <fstream>
#include <string>
#include <system_error>

#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

// The static's initialiser runs once even when several threads arrive together, so each decode or
// encode can call this first at little cost.
void InitImageLibrary() {
  static bool done = [] {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    return true;
  }();
  (void)done;
}

// An SDL stream that appends what is written to a byte vector.
struct VectorStream {
  // The stream keeps only the vector's address, in data1, and the write position as an integer in
  // data2. The vector must therefore outlive the stream and stay where it is.
  static SDL_RWops* Open(std::vector<uint8_t>& out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &out;
    rw->hidden.unknown.data2 = nullptr;
    rw->size = [](SDL_RWops* s) -> Sint64 { return static_cast<Sint64>(Bytes(s).size()); };
    // A position past the end is accepted; the gap is filled with zeros when the next write grows
    // the vector.
    rw->seek = [](SDL_RWops* s, Sint64 offset, int whence) -> Sint64 {
      Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? Pos(s) : static_cast<Sint64>(Bytes(s).size());
      Sint64 p = base + offset;
      if (p < 0) return -1;
      SetPos(s, p);
      return p;
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* s, const void* src, size_t size, size_t n) -> size_t {
      auto& bytes = Bytes(s);
      size_t len = size * n;
      size_t p = static_cast<size_t>(Pos(s));
      // Grows only when the write passes the end, so seeking back overwrites in place. With 10
      // bytes held, 4 bytes written at position 8 give 12.
      if (bytes.size() < p + len) bytes.resize(p + len);
      std::memcpy(bytes.data() + p, src, len);
      SetPos(s, static_cast<Sint64>(p + len));
      return n;
    };
    // Frees the stream alone; the bytes stay with the caller.
    rw->close = [](SDL_RWops* s) -> int {
      SDL_FreeRW(s);
      return 0;
    };
    return rw;
  }
  static std::vector<uint8_t>& Bytes(SDL_RWops* s) { return *static_cast<std::vector<uint8_t>*>(s->hidden.unknown.data1); }
  static Sint64 Pos(SDL_RWops* s) { return reinterpret_cast<intptr_t>(s->hidden.unknown.data2); }
  static void SetPos(SDL_RWops* s, Sint64 p) { s->hidden.unknown.data2 = reinterpret_cast<void*>(static_cast<intptr_t>(p)); }
};

// A surface showing the image top row first, as files store it.
SDL_Surface* ToSurface(const PixelImage& image) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, image.width(), image.height(), 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  for (int y = 0; y < image.height(); ++y) {
    // Flips the rows: in a picture 3 high, surface row 0 takes image row 2. Rows are copied singly
    // because the surface's pitch may be wider than its pixels.
    auto row = image.Row(image.height() - 1 - y);
    std::memcpy(static_cast<uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch, row.data(), row.size_bytes());
  }
  return s;
}

// Takes ownership of the surface and frees it even if the conversion fails. Null is accepted, so a
// loader's result can be passed straight in.
std::optional<PixelImage> FromSurface(SDL_Surface* loaded) {
  if (!loaded) return std::nullopt;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!s) return std::nullopt;
  PixelImage image(s->w, s->h);
  for (int y = 0; y < s->h; ++y) {
    auto row = image.Row(s->h - 1 - y);
    std::memcpy(row.data(), static_cast<uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch, row.size_bytes());
  }
  SDL_FreeSurface(s);
  return image;
}

// Writes a scratch file next to the target, then renames it over the target, so a failed write
// leaves the old picture in place.
bool WriteFileAtomically(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  if (bytes.empty()) return false;
  // A scratch name of this write's own: two writers of one picture (two programs, or two threads)
  // must not write into, or move away, each other's scratch file.
  static std::atomic<uint64_t> writes{0};
  std::filesystem::path tmp = path;
  // Appends to the file name rather than adding a folder, as in a.png.tmp-123-0, which keeps the
  // rename within one directory.
  tmp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(writes++);
  {
    std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
    if (!f) {
      log::Error("cannot write {}", path.string());
      return false;
    }
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!f) {
      log::Error("cannot write {}", path.string());
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(tmp, path, ec);
  if (ec) {
    log::Error("cannot write {}: {}", path.string(), ec.message());
    std::filesystem::remove(tmp, ec);
    return false;
  }
  return true;
}

// Each byte is widened before shifting, so a high top byte cannot reach a signed int's sign bit.
// Bytes 0, 0, 1, 2 give 258.
uint32_t BigEndian32(const uint8_t* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

}  // namespace

// Negative sizes become 0. The pixel count uses the clamped members, which works because w and h
// are declared before data.
PixelImage::PixelImage(int width, int height, Rgba8 fill)
    : w(std::max(width, 0)), h(std::max(height, 0)), data(static_cast<size_t>(w) * static_cast<size_t>(h), fill) {}

PixelImage& PixelImage::operator=(const PixelImage& other) {
  if (this != &other) {
    w = other.w;
    h = other.h;
    data = other.data;
    tex.reset();
  }
  return *this;
}

void PixelImage::Fill(Rgba8 c) { std::fill(data.begin(), data.end(), c); }

// Clips first: on a 10 by 10 image, the rectangle {-2, 8, 5, 5} fills x 0 to 2 and y 8 to 9. With
// no overlap the loops do not run.
void PixelImage::FillRect(PixelRect r, Rgba8 c) {
  int x0 = std::max(r.x, 0), y0 = std::max(r.y, 0);
  int x1 = std::min(r.x + r.w, w), y1 = std::min(r.y + r.h, h);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) data[Index(x, y)] = c;
  }
}

void PixelImage::Resize(int width, int height) {
  // Pixels are copied one by one because an index depends on the width: going from 3 to 5 wide,
  // (0,1) moves from index 3 to 5. The old w must stay until the copy is done.
  PixelImage bigger(width, height);
  for (int y = 0; y < std::min(h, bigger.h); ++y) {
    for (int x = 0; x < std::min(w, bigger.w); ++x) bigger.data[bigger.Index(x, y)] = data[Index(x, y)];
  }
  w = bigger.w;
  h = bigger.h;
  data = std::move(bigger.data);
  // Holders of the old texture keep it; the next upload makes one of the new size.
  tex.reset();
}

// The result shrinks to the overlap, and its (0,0) is the overlap's corner: cropping from x = -2
// with width 5 gives 3 columns starting at image column 0.
PixelImage PixelImage::Crop(PixelRect r) const {
  int x0 = std::max(r.x, 0), y0 = std::max(r.y, 0);
  int x1 = std::min(r.x + r.w, w), y1 = std::min(r.y + r.h, h);
  PixelImage out(std::max(x1 - x0, 0), std::max(y1 - y0, 0));
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) out.data[out.Index(x - x0, y - y0)] = data[Index(x, y)];
  }
  return out;
}

const std::shared_ptr<Texture>& PixelImage::Upload() { return Upload(tex ? tex->options() : TextureOptions{}); }

// Returns a reference to the member, which a later Resize or assignment resets; copy the pointer
// to hold on to the texture.
const std::shared_ptr<Texture>& PixelImage::Upload(const TextureOptions& options) {
  if (tex && tex->width() == w && tex->height() == h) {
    tex->SetOptions(options);
    tex->Update(*this);
  } else {
    tex = Texture::FromImage(*this, options);
  }
  return tex;
}

std::shared_ptr<const Sprite> PixelImage::CutSprite(PixelRect rect, glm::vec2 pivot, float pixelsPerUnit) {
  // Edits made since the last upload are not sent here; call Upload to show them.
  if (!tex) Upload();
  return Sprite::FromTexture(tex, rect, pivot, pixelsPerUnit);
}

std::optional<PixelImage> PixelImage::Decode(std::span<const uint8_t> bytes) {
  InitImageLibrary();
  if (bytes.empty()) return std::nullopt;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) return std::nullopt;
  // The 1 makes SDL_image close the stream, also when loading fails.
  return FromSurface(IMG_Load_RW(rw, 1));
}

std::optional<PixelImage> PixelImage::Load(const std::filesystem::path& path) {
  InitImageLibrary();
  return FromSurface(IMG_Load(path.string().c_str()));
}

std::vector<uint8_t> PixelImage::EncodePng() const {
  InitImageLibrary();
  std::vector<uint8_t> out;
  if (empty()) return out;
  SDL_Surface* s = ToSurface(*this);
  if (!s) return out;
  if (SDL_RWops* rw = VectorStream::Open(out)) {
    // A failed save may already have written some bytes, so they are dropped to keep empty meaning
    // failure.
    if (IMG_SavePNG_RW(s, rw, 1) != 0) out.clear();
  }
  SDL_FreeSurface(s);
  return out;
}

std::vector<uint8_t> PixelImage::EncodeJpeg(int quality) const {
  InitImageLibrary();
  std::vector<uint8_t> out;
  if (empty()) return out;
  SDL_Surface* s = ToSurface(*this);
  if (!s) return out;
  if (SDL_RWops* rw = VectorStream::Open(out)) {
    if (IMG_SaveJPG_RW(s, rw, 1, std::clamp(quality, 0, 100)) != 0) out.clear();
  }
  SDL_FreeSurface(s);
  return out;
}

bool PixelImage::SavePng(const std::filesystem::path& path) const { return WriteFileAtomically(path, EncodePng()); }

bool PixelImage::SaveJpeg(const std::filesystem::path& path, int quality) const {
  return WriteFileAtomically(path, EncodeJpeg(quality));
}

std::optional<glm::ivec2> ReadImageSize(const std::filesystem::path& path) {
  std::ifstream f(path, std::ios::binary);
  if (!f) return std::nullopt;
  uint8_t head[24] = {};
  f.read(reinterpret_cast<char*>(head), sizeof head);
  static const uint8_t png[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // A PNG's width and height sit at bytes 16 and 20, so 24 bytes are enough. The pixel data is not
  // looked at, so a size here does not prove that the picture decodes.
  if (f.gcount() == 24 && std::memcmp(head, png, 8) == 0 && std::memcmp(head + 12, "IHDR", 4) == 0) {
    return glm::ivec2(static_cast<int>(BigEndian32(head + 16)), static_cast<int>(BigEndian32(head + 20)));
  }
  // Anything else (JPEG included) is decoded to learn its size; atlases are PNG.
  if (auto image = PixelImage::Load(path)) return glm::ivec2(image->width(), image->height());
  return std::nullopt;
}

}  // namespace engine
