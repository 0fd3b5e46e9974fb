#pragma once
// A picture that cameras draw into: a painting canvas, a capture of chosen layers, a snapshot.
// It starts transparent and is cleared only by its camera's clear mode or by Clear(), so a camera
// that never clears paints onto what is there. With several samples a pixel it draws the edges of
// meshes smooth; the samples are folded into its texture after each camera draws into it.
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
  static std::shared_ptr<RenderTexture> Create(int width, int height, TextureOptions options = {.mipmaps = false},
                                               int samples = 1);
  RenderTexture(Key, int width, int height, TextureOptions options, int samples);
  ~RenderTexture();
  RenderTexture(const RenderTexture&) = delete;
  RenderTexture& operator=(const RenderTexture&) = delete;

  int width() const { return w; }
  int height() const { return h; }
  /// Samples a pixel as asked for (the GPU may allow fewer).
  int samples() const { return sampleCount; }
  /// The samples a pixel the driver draws it with, once it has been drawn to or read (1 before,
  /// or where the driver cannot draw several).
  int drawnSamples() const { return sampledFbo ? madeSamples : 1; }
  const std::shared_ptr<Texture>& texture() const { return colour; }
  void Clear(Color color = Color::Clear());
  /// The pixels with straight alpha, row 0 the bottom row. Empty without a GPU.
  PixelImage ReadPixels();
  /// A sprite showing the whole texture, pivot at `pivotShare` of its size (the centre by default).
  SpriteRef AsSprite(float pixelsPerUnit = 100.0f, glm::vec2 pivotShare = {0.5f, 0.5f}) const;

  /// The GL framebuffer drawn into, made on first use; 0 without a GPU.
  uint32_t framebuffer();
  /// Gives the framebuffer a depth and stencil buffer, cleared, if it has none yet. A picture
  /// drawn with one sample a pixel takes one only once something drawn into it needs it (a mask or
  /// a depth test), so flat screens hold colour alone.
  void NeedDepthStencil();
  /// Folds the samples into the texture and gives the framebuffer that shows it (the drawn one
  /// itself with one sample).
  uint32_t Resolve();

 private:
  int w;
  int h;
  std::shared_ptr<Texture> colour;
  int sampleCount = 1;
  int madeSamples = 1;
  uint32_t fbo = 0;
  uint32_t depthStencil = 0;
  uint32_t sampledFbo = 0;
  uint32_t sampledColour = 0;
  uint32_t sampledDepth = 0;
};

}  // namespace engine
