/*
 * Makes the GL objects behind a drawable texture on first use and keeps them until the destructor.
 * Drawing, clearing, resolving and reading all pass through framebuffer(), which picks between two
 * routes. With one sample a pixel, fbo draws straight into the texture. With several, drawing goes
 * to the renderbuffers of sampledFbo, and fbo only receives the result in Resolve(), so the
 * texture is out of date until that has run. Without a GPU the framebuffer stays 0 and the methods
 * return early.
 */
#include "engine/render/render_texture.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/internal/backend.h"
#include "engine/render/internal/gl.h"
#include "engine/render/internal/gpu.h"

namespace engine {

// Sizes are raised to at least 1, so a request for 0x50 gives a 1x50 picture.
std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height, TextureOptions options, int samples) {
  return std::make_shared<RenderTexture>(Key{}, std::max(width, 1), std::max(height, 1), options, samples);
}

RenderTexture::RenderTexture(Key, int width, int height, TextureOptions options, int samples)
    : w(width), h(height), colour(Texture::Target(width, height, options)), sampleCount(std::max(samples, 1)) {}

// The names are deleted only while the GPU is available, and those still 0 were never made: a
// picture that was never drawn has none.
RenderTexture::~RenderTexture() {
  if (!gpu::Available()) return;
  if (fbo) glDeleteFramebuffers(1, &fbo);
  if (depthStencil) glDeleteRenderbuffers(1, &depthStencil);
  if (sampledFbo) glDeleteFramebuffers(1, &sampledFbo);
  if (sampledColour) glDeleteRenderbuffers(1, &sampledColour);
  if (sampledDepth) glDeleteRenderbuffers(1, &sampledDepth);
}

uint32_t RenderTexture::framebuffer() {
  // Once sampledFbo exists it must win over fbo, or drawing would land in the resolved texture and
  // be overwritten by the next Resolve().
  if (sampledFbo) return sampledFbo;
  if (fbo || !gpu::Available()) return fbo;
  uint32_t tex = colour->Realize();
  glGenFramebuffers(1, &fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, tex, 0);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    log::Error("a {}x{} render texture could not be made", w, h);
  }
  // Starts at 1, so a driver that leaves it untouched gives the single-sample route. A request for
  // 8 where the limit is 4 gives 4.
  GLint most = 1;
  glGetIntegerv(GL_MAX_SAMPLES, &most);
  int n = std::min(sampleCount, static_cast<int>(most));
  if (n > 1) {
    // Drawn with several samples a pixel, then folded into the texture by Resolve().
    glGenRenderbuffers(1, &sampledColour);
    glBindRenderbuffer(GL_RENDERBUFFER, sampledColour);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, n, GL_RGBA8, w, h);
    glGenRenderbuffers(1, &sampledDepth);
    glBindRenderbuffer(GL_RENDERBUFFER, sampledDepth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, n, GL_DEPTH24_STENCIL8, w, h);
    glGenFramebuffers(1, &sampledFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, sampledFbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, sampledColour);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, sampledDepth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      log::Error("a {}x{} render texture with {} samples could not be made", w, h, n);
    }
    // The driver may round the count up, so the real number is read back for drawnSamples().
    GLint made = 0;
    glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_SAMPLES, &made);
    madeSamples = std::max(1, static_cast<int>(made));
    // It starts transparent, as the texture does.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  }
  // The new framebuffer is not left bound: callers bind the name they get back.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return sampledFbo ? sampledFbo : fbo;
}

// Calling framebuffer() first matters, since it settles whether the picture has several samples.
// Later calls change nothing, so depth already drawn is not cleared again.
void RenderTexture::NeedDepthStencil() {
  uint32_t f = framebuffer();
  if (!f || sampledFbo || depthStencil) return;  // a picture with several samples has its own
  glGenRenderbuffers(1, &depthStencil);
  glBindRenderbuffer(GL_RENDERBUFFER, depthStencil);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthStencil);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    log::Error("a {}x{} render texture could not take a depth buffer", w, h);
  }
  // glClear obeys the scissor box and the write masks, so leftovers from earlier drawing would
  // leave parts of the new buffer uncleared. These states are not put back afterwards.
  glDisable(GL_SCISSOR_TEST);
  glStencilMask(0xFF);
  glDepthMask(GL_TRUE);
  glClearStencil(0);
  glClearDepthf(1.0f);
  glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

uint32_t RenderTexture::Resolve() {
  uint32_t drawn = framebuffer();
  if (!sampledFbo) return drawn;
  // A scissor box would also cut the blit, leaving old pixels outside it.
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, sampledFbo);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo);
  // Both rectangles are the same because a multisampled blit may not scale. Only colour is folded;
  // depth and stencil stay with the samples.
  glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return fbo;
}

void RenderTexture::Clear(Color color) {
  uint32_t f = framebuffer();
  if (!f) return;
  glBindFramebuffer(GL_FRAMEBUFFER, f);
  glDisable(GL_SCISSOR_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  // The texture holds colour multiplied by alpha, so (1, 0.5, 0) at alpha 0.5 is stored as (0.5,
  // 0.25, 0, 0.5).
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // The samples must be folded first, as the mipmaps are built from the texture.
  Resolve();
  colour->RefreshMipmaps();
}

PixelImage RenderTexture::ReadPixels() {
  uint32_t f = Resolve();
  if (!f) return {};
  PixelImage image(w, h);
  gpu::ReadPixels(f, w, h, reinterpret_cast<uint8_t*>(image.pixels().data()));
  for (Rgba8& p : image.pixels()) {
    // Fully transparent pixels become plain zero, which also keeps the division below away from 0.
    if (p.a == 0) {
      p = {};
    } else if (p.a < 255) {
      // Divides the alpha back out, rounding to nearest: 64 at alpha 128 gives (64 * 255 + 64) /
      // 128 = 128. The cap catches a channel larger than its alpha, which would pass 255.
      auto undo = [&](uint8_t c) { return static_cast<uint8_t>(std::min(255u, (c * 255u + p.a / 2u) / p.a)); };
      p = {undo(p.r), undo(p.g), undo(p.b), p.a};
    }
  }
  return image;
}

SpriteRef RenderTexture::AsSprite(float pixelsPerUnit, glm::vec2 pivotShare) const {
  // The pivot is turned from a share into pixels: (0.5, 0.5) of a 200x100 picture is (100, 50).
  return Sprite::FromTexture(colour, {0, 0, w, h}, glm::vec2(w, h) * pivotShare, pixelsPerUnit);
}

}  // namespace engine
