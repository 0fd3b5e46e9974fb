#pragma once
// The GL side of the batching renderer: one shader, one streamed vertex buffer, the stencil rules.
#include <cstdint>
#include <span>

#include <glm/glm.hpp>

#include "engine/render/color.h"
#include "engine/render/draw_list.h"

namespace engine::gpu {

/// A stretch of quads drawn with one texture and one stencil rule.
struct Run {
  uint32_t texture = 0;
  StencilMode stencil = StencilMode::Off;
  uint8_t alphaCutoff = 0;
  uint32_t firstQuad = 0;
  uint32_t quadCount = 0;
};

struct Pass {
  uint32_t framebuffer = 0;
  /// x, y, w, h in framebuffer pixels from the bottom left.
  glm::ivec4 viewport{0, 0, 1, 1};
  bool clearColor = false;
  bool clearDepth = false;
  /// Straight alpha; premultiplied on clearing.
  Color clear = Color::Clear();
  glm::mat4 viewProjection{1.0f};
};

class Backend {
  struct Key {};

 public:
  /// Null without a GPU.
  static Backend* Get();
  explicit Backend(Key);
  ~Backend();

  void Begin(const Pass& pass);
  void Draw(std::span<const DrawList::Vertex> vertices, std::span<const Run> runs);
  uint32_t whiteTexture() const { return white; }
  int drawCalls = 0;

 private:
  void SetStencil(StencilMode mode);

  uint32_t program = 0;
  uint32_t vao = 0;
  uint32_t vbo = 0;
  uint32_t ibo = 0;
  uint32_t white = 0;
  uint32_t indexQuads = 0;
  int uViewProjection = -1;
  int uCutoff = -1;
  int uTexture = -1;
};

/// Copies a framebuffer's picture (or part of it) to another, scaled to fit.
void Blit(uint32_t from, glm::ivec4 fromRect, uint32_t to, glm::ivec4 toRect);
/// Reads back RGBA bytes, row 0 the bottom row.
void ReadPixels(uint32_t framebuffer, int width, int height, uint8_t* out);

}  // namespace engine::gpu
