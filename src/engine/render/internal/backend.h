#pragma once
// The GL side of the batching renderer: one shader, one streamed vertex buffer, the stencil rules;
// and a lit shader for meshes, each kept in buffers of its own.
#include <cstdint>
#include <span>

#include <glm/glm.hpp>

#include "engine/render/color.h"
#include "engine/render/draw_list.h"

namespace engine {
class Mesh;
}

namespace engine::gpu {

/// A stretch of quads drawn with one texture, one stencil rule and one depth rule; or one mesh.
struct Run {
  uint32_t texture = 0;
  StencilMode stencil = StencilMode::Off;
  uint8_t alphaCutoff = 0;
  uint32_t firstQuad = 0;
  uint32_t quadCount = 0;
  DepthMode depth = DepthMode::Off;
  uint8_t depthCutoff = 0;
  int32_t mesh = -1;  // an index into the pass's mesh draws
};

/// The light meshes are drawn with: `toLight` points at the sun.
struct Lighting {
  glm::vec3 toLight{-0.45f, 0.75f, -0.5f};
  Color light = Color::White();
  Color shade = Color::Hex(0xB4B0CC);
  float wrap = 0.5f;
};

/// A mesh's vertices and triangles on the GPU, made on its first draw.
struct MeshBuffers {
  uint32_t vao = 0;
  uint32_t vbo = 0;
  uint32_t ibo = 0;
  int indexCount = 0;
  MeshBuffers() = default;
  MeshBuffers(const MeshBuffers&) = delete;
  MeshBuffers& operator=(const MeshBuffers&) = delete;
  ~MeshBuffers();
  /// The mesh's buffers, uploading it first when needed.
  static MeshBuffers& For(const Mesh& mesh);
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
  Lighting lighting{};
};

class Backend {
  struct Key {};

 public:
  /// Null without a GPU.
  static Backend* Get();
  explicit Backend(Key);
  ~Backend();

  void Begin(const Pass& pass);
  void Draw(std::span<const DrawList::Vertex> vertices, std::span<const Run> runs,
            std::span<const DrawList::MeshDraw> meshes = {});
  uint32_t whiteTexture() const { return white; }
  int drawCalls = 0;

 private:
  void SetStencil(StencilMode mode);
  void SetDepth(DepthMode mode, bool write);
  void MakeMeshProgram();
  void DrawMesh(const DrawList::MeshDraw& draw, const Run& run);

  uint32_t program = 0;
  uint32_t vao = 0;
  uint32_t vbo = 0;
  uint32_t ibo = 0;
  uint32_t white = 0;
  uint32_t indexQuads = 0;
  int uViewProjection = -1;
  int uCutoff = -1;
  int uTexture = -1;
  Pass current{};

  struct MeshProgram {
    uint32_t program = 0;
    int viewProjection = -1, model = -1, normal = -1, tint = -1, uvRect = -1, uvClamp = -1, texture = -1;
    int lit = -1, toLight = -1, light = -1, shade = -1, wrap = -1, eye = -1, cutoff = -1;
  } meshProgram;
};

/// Copies a framebuffer's picture (or part of it) to another, scaled to fit.
void Blit(uint32_t from, glm::ivec4 fromRect, uint32_t to, glm::ivec4 toRect);
/// Reads back RGBA bytes, row 0 the bottom row.
void ReadPixels(uint32_t framebuffer, int width, int height, uint8_t* out);

/// Compiles and links a shader program from its two stages; a failure is logged with `name`.
uint32_t BuildProgram(const char* vertexSource, const char* fragmentSource, const char* name);

}  // namespace engine::gpu
