/*
 * Holds pictures in memory until Realize sends them to GL and returns the texture's name. The
 * update methods only record work: a whole image, a list of premultiplied patches, or channel
 * bytes with a dirty flag; Realize sends what is waiting and then sets the sampling. A file may be
 * decoded beforehand on a worker thread, which makes no GL calls and hands its pixels over through
 * a future. The size of each texture's storage goes into one ledger shared by all textures and
 * guarded by a mutex.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "engine/core/log.h"
#include "engine/render/internal/gl.h"
#include "engine/render/internal/gpu.h"
#include "engine/render/texture_memory.h"

namespace engine {
namespace {

// Premultiplied with rounding, so a transparent pixel is (0,0,0,0) whatever colour it had.
void PremultiplyInto(std::span<const Rgba8> pixels, std::vector<uint8_t>& out) {
  static_assert(sizeof(Rgba8) == 4, "a pixel is its four bytes in order");
  // Opaque pixels are their own premultiplied bytes: a painted page is copied as it is.
  if (std::all_of(pixels.begin(), pixels.end(), [](Rgba8 p) { return p.a == 255; })) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(pixels.data());
    out.insert(out.end(), bytes, bytes + pixels.size() * 4);
    return;
  }
  // Adds after whatever the buffer already holds, so a patch can be built row by row.
  size_t at = out.size();
  out.resize(at + pixels.size() * 4);
  uint8_t* o = out.data() + at;
  for (const Rgba8& p : pixels) {
    unsigned a = p.a;
    // The 127 rounds to the nearest value: colour 100 at alpha 130 is 13000 / 255 = 50.98, stored
    // as 51 where plain division would give 50.
    o[0] = static_cast<uint8_t>((p.r * a + 127) / 255);
    o[1] = static_cast<uint8_t>((p.g * a + 127) / 255);
    o[2] = static_cast<uint8_t>((p.b * a + 127) / 255);
    o[3] = p.a;
    o += 4;
  }
}

std::vector<uint8_t> Premultiplied(const PixelImage& image) {
  std::vector<uint8_t> out;
  out.reserve(static_cast<size_t>(image.width()) * static_cast<size_t>(image.height()) * 4);
  PremultiplyInto(image.pixels(), out);
  return out;
}

// The bytes each GL texture holds, by its name, for TextureBytesHeld.
struct HeldBytes {
  std::mutex lock;
  std::map<uint32_t, size_t> byName;
  size_t total = 0;

  void Set(uint32_t name, size_t bytes) {
    std::lock_guard guard(lock);
    // A new name starts at zero, so the same sum adds a texture or replaces its size: a total of
    // 100 with 40 held and 60 now becomes 120.
    size_t& held = byName[name];
    total = total - held + bytes;
    held = bytes;
  }
  void Forget(uint32_t name) {
    std::lock_guard guard(lock);
    auto it = byName.find(name);
    if (it == byName.end()) return;
    total -= it->second;
    byName.erase(it);
  }
};

// Kept to the very end: textures may outlive every other static.
HeldBytes& Held() {
  static HeldBytes* held = new HeldBytes;
  return *held;
}

// A level and its smaller copies take about four thirds of the level alone.
size_t PictureBytes(int width, int height, int bytesPerPixel, bool mipmaps) {
  // Widened before multiplying, so that the product is not worked out in int. 256 by 256 at 4
  // bytes is 262144, or 349525 with mipmaps.
  size_t level = static_cast<size_t>(std::max(width, 0)) * static_cast<size_t>(std::max(height, 0)) * static_cast<size_t>(bytesPerPixel);
  return mipmaps ? level + level / 3 : level;
}

}  // namespace

size_t TextureBytesHeld() {
  std::lock_guard guard(Held().lock);
  return Held().total;
}

std::shared_ptr<Texture> Texture::FromFile(std::filesystem::path path, TextureOptions options) {
  auto t = std::make_shared<Texture>(Key{}, Kind::File, options);
  t->file = std::move(path);
  return t;
}

std::shared_ptr<Texture> Texture::FromImage(const PixelImage& image, TextureOptions options) {
  auto t = std::make_shared<Texture>(Key{}, Kind::Image, options);
  t->Update(image);
  return t;
}

std::shared_ptr<Texture> Texture::Target(int width, int height, TextureOptions options) {
  auto t = std::make_shared<Texture>(Key{}, Kind::Target, options);
  t->w = width;
  t->h = height;
  t->sizeKnown = true;
  return t;
}

std::shared_ptr<Texture> Texture::Channel(int width, int height) {
  auto t = std::make_shared<Texture>(Key{}, Kind::Channel, TextureOptions{.filter = TextureFilter::Smooth, .mipmaps = false});
  // No bytes means all zeros, which still wait to be uploaded.
  t->UpdateChannel(width, height, {});
  return t;
}

Texture::Texture(Key, Kind kind, TextureOptions options) : textureKind(kind), opts(options) {}

Texture::~Texture() {
  if (name && gpu::Available()) glDeleteTextures(1, &name);
  // The entry goes even when the GPU is no longer there, or the total would go on counting it.
  if (name) Held().Forget(name);
}

void Texture::ReadSize() const {
  if (sizeKnown) return;
  // Set before reading, so a file that fails is tried and logged once. The other kinds know their
  // size from creation and never get to the file.
  sizeKnown = true;
  if (auto size = ReadImageSize(file)) {
    w = size->x;
    h = size->y;
  } else {
    broken = true;
    log::Error("missing picture {}", file.string());
  }
}

int Texture::width() const {
  ReadSize();
  return w;
}

int Texture::height() const {
  ReadSize();
  return h;
}

void Texture::SetOptions(const TextureOptions& options) {
  if (options == opts) return;
  // Compared before opts is overwritten, which would lose the old setting.
  bool mipsAppear = options.mipmaps && !opts.mipmaps;
  opts = options;
  samplingDirty = true;
  ++changes;
  if (!opts.mipmaps) mipsMade = false;
  if (mipsAppear && textureKind != Kind::File) UseMipmaps();
}

void Texture::Update(const PixelImage& image) {
  w = image.width();
  h = image.height();
  sizeKnown = true;
  pending = image;
  ++changes;
}

void Texture::Update(const PixelImage& image, PixelRect box) {
  const bool sameSize = w == image.width() && h == image.height();
  // The sizes come first because they need the unclamped corner: x = -3 with w = 10 leaves 7
  // columns starting at 0. A box wholly outside ends up with a size of zero or less.
  box.w = std::min(box.x + box.w, image.width()) - std::max(box.x, 0);
  box.h = std::min(box.y + box.h, image.height()) - std::max(box.y, 0);
  box.x = std::max(box.x, 0);
  box.y = std::max(box.y, 0);
  if (pending && sameSize && pending->width() == w && pending->height() == h) {
    // The whole picture already waits to be sent: only the box's rows change in it, rather than
    // the whole picture being copied again for every stroke until the next frame.
    if (box.w <= 0 || box.h <= 0) return;
    for (int y = box.y; y < box.y + box.h; ++y) {
      std::ranges::copy(image.Row(y).subspan(static_cast<size_t>(box.x), static_cast<size_t>(box.w)),
                        pending->Row(y).begin() + box.x);
    }
    ++changes;
    return;
  }
  // A patch needs GL storage of this same size. With a whole image still waiting, w and h may
  // already differ from what the GPU holds.
  bool onGpu = name != 0 && !pending && sameSize;
  if (!onGpu) {
    Update(image);
    return;
  }
  if (box.w <= 0 || box.h <= 0) return;
  // Patches not yet drawn never hold more than the whole picture: past that, it is sent whole.
  size_t held = static_cast<size_t>(box.w) * static_cast<size_t>(box.h) * 4;
  // For a 100 by 100 texture the limit is 40000 bytes: two waiting patches of 60 by 60 take 28800,
  // and a third would make 43200, so the whole image goes instead.
  for (const Patch& p : patches) held += p.premultiplied.size();
  if (held > static_cast<size_t>(w) * static_cast<size_t>(h) * 4) {
    patches.clear();
    Update(image);
    return;
  }
  Patch patch{.box = box, .premultiplied = std::move(spare)};
  spare = {};
  // Clearing drops the old bytes but keeps the memory they were in.
  patch.premultiplied.clear();
  patch.premultiplied.reserve(static_cast<size_t>(box.w) * static_cast<size_t>(box.h) * 4);
  for (int y = box.y; y < box.y + box.h; ++y) PremultiplyInto(image.Row(y).subspan(static_cast<size_t>(box.x), static_cast<size_t>(box.w)), patch.premultiplied);
  patches.push_back(std::move(patch));
  ++changes;
}

void Texture::UploadPatches() {
  glBindTexture(GL_TEXTURE_2D, name);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Sent in the order they were made, so where patches overlap the latest one shows.
  for (const Patch& p : patches) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, p.box.x, p.box.y, p.box.w, p.box.h, GL_RGBA, GL_UNSIGNED_BYTE, p.premultiplied.data());
  }
  if (!patches.empty()) spare = std::move(patches.back().premultiplied);
  patches.clear();
  // The patches change only the full-size level; the smaller copies must be made again from it.
  if (mipsMade) glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::UpdateChannel(int width, int height, std::span<const uint8_t> bytes) {
  w = width;
  h = height;
  sizeKnown = true;
  // Bytes that are not given stay zero and extra ones are ignored: 10 bytes for a 4 by 4 channel
  // leave the last 6 at zero.
  channel.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
  std::copy_n(bytes.begin(), std::min(bytes.size(), channel.size()), channel.begin());
  channelDirty = true;
  ++changes;
}

void Texture::Upload(const PixelImage& straight) { UploadPremultiplied(straight.width(), straight.height(), Premultiplied(straight)); }

void Texture::UploadPremultiplied(int width, int height, const std::vector<uint8_t>& bytes) {
  if (!name) glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, bytes.empty() ? nullptr : bytes.data());
  // A file's smaller copies wait until it is drawn small (UseMipmaps).
  mipsMade = opts.mipmaps && textureKind != Kind::File;
  if (mipsMade) glGenerateMipmap(GL_TEXTURE_2D);
  Held().Set(name, PictureBytes(width, height, 4, mipsMade));
  // The right minifying filter depends on whether mipmaps were made, so it is chosen again after
  // each upload.
  samplingDirty = true;
}

void Texture::UploadChannel() {
  if (!name) glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  // Rows of single bytes may have any length, while GL expects multiples of four by default: a row
  // of 5 would be read as 8.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, w, h, 0, GL_RED, GL_UNSIGNED_BYTE, channel.data());
  Held().Set(name, PictureBytes(w, h, 1, false));
  channelDirty = false;
  samplingDirty = true;
}

// Works on whichever texture is bound, so the caller binds this one first. A mipmap filter is
// chosen only once the copies exist, since GL treats a texture without them as incomplete.
void Texture::ApplySampling() {
  bool nearest = opts.filter == TextureFilter::Nearest;
  bool mips = mipsMade;
  GLint min = nearest ? (mips ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST) : (mips ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, nearest ? GL_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  samplingDirty = false;
}

void Texture::Prefetch() {
  if (gpu::Available()) StartDecoding();
}

void Texture::DecodeAhead() { StartDecoding(); }

void Texture::StartDecoding() {
  if (textureKind != Kind::File || name || broken || decoding.valid()) return;
  // The path is copied into the task, so the worker never reads this object. The future stays
  // valid until Realize takes the result, which keeps a second decode from starting.
  decoding = std::async(std::launch::async, [path = file]() -> std::optional<Decoded> {
    auto image = PixelImage::Load(path);
    if (!image) return std::nullopt;
    return Decoded{image->width(), image->height(), Premultiplied(*image)};
  });
}

uint32_t Texture::Realize() {
  if (!gpu::Available() || broken) return 0;
  switch (textureKind) {
    case Kind::File:
      if (!name && decoding.valid()) {
        // Waits if the worker has not finished, and leaves the future invalid.
        auto decoded = decoding.get();
        if (!decoded) {
          broken = true;
          log::Error("missing picture {}", file.string());
          return 0;
        }
        w = decoded->width;
        h = decoded->height;
        sizeKnown = true;
        UploadPremultiplied(w, h, decoded->premultiplied);

      } else if (!name) {
        auto image = PixelImage::Load(file);
        if (!image) {
          broken = true;
          log::Error("missing picture {}", file.string());
          return 0;
        }
        w = image->width();
        h = image->height();
        sizeKnown = true;
        Upload(*image);
      }
      break;
    case Kind::Image:
      if (pending) {
        Upload(*pending);
        pending.reset();
        // These are older than the whole image just sent; uploading them later would bring old
        // pixels back.
        patches.clear();
      } else if (!patches.empty()) {
        UploadPatches();
      }
      break;
    case Kind::Target:
      if (!name) {
        // Starts transparent, never undefined.
        PixelImage clear(w, h);
        Upload(clear);
      }
      break;
    case Kind::Channel:
      if (channelDirty) UploadChannel();
      break;
  }
  if (samplingDirty) {
    glBindTexture(GL_TEXTURE_2D, name);
    ApplySampling();
  }
  return name;
}

void Texture::Unload() {
  if (textureKind != Kind::File) return;
  // Letting go of a std::async future waits for its task, so this can block until the decode ends.
  if (decoding.valid()) decoding = {};
  if (!name) return;
  if (gpu::Available()) glDeleteTextures(1, &name);
  // The ledger finds its entry by name, so this comes before the name is zeroed.
  Held().Forget(name);
  name = 0;
  mipsMade = false;
  samplingDirty = true;
}

void Texture::RefreshMipmaps() {
  if (!name || !mipsMade || !gpu::Available()) return;
  glBindTexture(GL_TEXTURE_2D, name);
  glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::UseMipmaps() {
  if (!name || mipsMade || !opts.mipmaps || textureKind == Kind::Channel || !gpu::Available()) return;
  glBindTexture(GL_TEXTURE_2D, name);
  glGenerateMipmap(GL_TEXTURE_2D);
  mipsMade = true;
  Held().Set(name, PictureBytes(w, h, 4, true));
  // The texture is still bound, and its filter must change now for the new copies to be used.
  ApplySampling();
  ++changes;
}

}  // namespace engine
