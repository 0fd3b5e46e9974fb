#pragma once
// A picture that cameras draw into: a painting canvas, a capture of chosen layers, a snapshot.
// It starts transparent and is cleared only by its camera's clear mode or by Clear(), so a camera
// that never clears paints onto what is there.
#include <memory>

#include <glm/glm.hpp>

#include "engine/render/color.h"
#include "engine/render/pixel_image.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace engine {

class RenderTexture {
  struct Key {};

 public:
  static std::shared_ptr<RenderTexture> Create(int width, int height, TextureOptions options = {.mipmaps = false});
  RenderTexture(Key, int width, int height, TextureOptions options);
  ~RenderTexture();
  RenderTexture(const RenderTexture&) = delete;
  RenderTexture& operator=(const RenderTexture&) = delete;

  int width() const { return w; }
  int height() const { return h; }
  const std::shared_ptr<Texture>& texture() const { return colour; }
  void Clear(Color color = Color::Clear());
  /// The pixels with straight alpha, row 0 the bottom row. Empty without a GPU.
  PixelImage ReadPixels();
  /// A sprite showing the whole texture, pivot at `pivotShare` of its size (the centre by default).
  SpriteRef AsSprite(float pixelsPerUnit = 100.0f, glm::vec2 pivotShare = {0.5f, 0.5f}) const;

  /// The GL framebuffer, made on first use; 0 without a GPU.
  uint32_t framebuffer();

 private:
  int w;
  int h;
  std::shared_ptr<Texture> colour;
  uint32_t fbo = 0;
  uint32_t depthStencil = 0;
};

}  // namespace engine
