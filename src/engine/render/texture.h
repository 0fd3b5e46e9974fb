#pragma once
// A picture on the GPU, held by shared_ptr: sprites, images and render targets that show it keep it
// alive, so replacing or resizing an image never leaves one of them with a freed texture.
// Pixels are premultiplied when they are uploaded; uploads wait until there is a GPU and the
// texture is first drawn, so logic without a screen never decodes a picture.
#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/pixel_image.h"

namespace engine {

/// Smooth: bilinear with mipmaps (pictures, outlines). Nearest: exact pixels (region maps).
enum class TextureFilter { Smooth, Nearest };

struct TextureOptions {
  TextureFilter filter = TextureFilter::Smooth;
  bool mipmaps = true;
  bool operator==(const TextureOptions&) const = default;
};

class Texture {
  struct Key {};

 public:
  enum class Kind { File, Image, Target, Channel };

  /// Decoded and uploaded on first use (see Prefetch); a missing or broken file is logged once and
  /// draws nothing.
  static std::shared_ptr<Texture> FromFile(std::filesystem::path path, TextureOptions options = {});
  static std::shared_ptr<Texture> FromImage(const PixelImage& image, TextureOptions options = {});
  /// Storage for a render target (premultiplied RGBA, starting transparent).
  static std::shared_ptr<Texture> Target(int width, int height, TextureOptions options = {.mipmaps = false});
  /// One 8-bit channel (glyph distance fields), filled through UpdateChannel.
  static std::shared_ptr<Texture> Channel(int width, int height);

  Texture(Key, Kind kind, TextureOptions options);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  Kind kind() const { return textureKind; }
  /// For a file, read from its header on first ask (0 when it cannot be read).
  int width() const;
  int height() const;
  const TextureOptions& options() const { return opts; }
  void SetOptions(const TextureOptions& options);
  /// Replaces the pixels; holders show them from the next draw. Any size.
  void Update(const PixelImage& image);
  /// Replaces only a rectangle of the pixels with that rectangle of `image`, which has the
  /// texture's size: a fill sends its own box to the GPU, not the whole page. A texture not yet
  /// on the GPU (or of another size) takes the whole image instead.
  void Update(const PixelImage& image, PixelRect box);
  /// A one-channel texture's bytes, row 0 the bottom row; the size may grow.
  void UpdateChannel(int width, int height, std::span<const uint8_t> bytes);
  /// The file it came from, for messages ("" when made in memory).
  const std::filesystem::path& path() const { return file; }
  bool failed() const { return broken; }
  /// Counts changes to the pixels or sampling in place, so a picture drawn before can tell that
  /// the same texture now looks different.
  uint32_t revision() const { return changes; }

  /// The GL name, uploading first when needed; 0 without a GPU or when it cannot be loaded.
  uint32_t Realize();
  /// A file not yet uploaded starts decoding on a worker thread, so the pages a frame needs for the
  /// first time decode side by side; Realize then takes the result. Nothing without a GPU.
  void Prefetch();
  /// Starts decoding a file at once, before there is a GPU: for the window's first picture, which
  /// is certain to be drawn, so its pixels are ready when the context is.
  void DecodeAhead();
  /// A file's pixels leave the GPU (and any decoding under way is dropped); the next Realize reads
  /// the file again. Nothing for pictures made in memory, which have no file to come back from.
  void Unload();
  /// On the GPU now.
  bool realized() const { return name != 0; }
  /// Remakes mipmaps after drawing into it (render targets).
  void RefreshMipmaps();
  /// A file's smaller copies are made only once it is drawn well under its size, so a page only
  /// ever seen at its baked size holds no more than its pixels: true while its options allow them
  /// and they are not made yet.
  bool awaitingMipmaps() const { return textureKind == Kind::File && opts.mipmaps && !mipsMade && name != 0; }
  /// Makes the smaller copies now, where the options allow them.
  void UseMipmaps();
  bool hasMipmaps() const { return mipsMade; }

 private:
  void ReadSize() const;
  void Upload(const PixelImage& straight);
  void UploadPremultiplied(int width, int height, const std::vector<uint8_t>& bytes);
  void UploadChannel();
  void UploadPatches();
  void StartDecoding();
  void ApplySampling();

  Kind textureKind;
  TextureOptions opts;
  std::filesystem::path file;
  mutable int w = 0;
  mutable int h = 0;
  mutable bool sizeKnown = false;
  mutable bool broken = false;
  std::optional<PixelImage> pending;
  /// Rectangles waiting to be sent into the texture already on the GPU, premultiplied.
  struct Patch {
    PixelRect box;
    std::vector<uint8_t> premultiplied;
  };
  std::vector<Patch> patches;
  /// The last patch's bytes, kept for the next one: a page painted again and again reuses one
  /// buffer rather than asking the system for fresh memory each time.
  std::vector<uint8_t> spare;
  /// A file's pixels being read and premultiplied on a worker thread.
  struct Decoded {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> premultiplied;
  };
  std::future<std::optional<Decoded>> decoding;
  std::vector<uint8_t> channel;
  bool channelDirty = false;
  bool samplingDirty = true;
  bool mipsMade = false;
  uint32_t name = 0;
  uint32_t changes = 0;
};

}  // namespace engine
