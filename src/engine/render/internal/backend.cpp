/*
 * Draws cameras' passes with one GL program for quads and hands runs that name a mesh to DrawMesh.
 * Get builds the Backend once a context exists; a pass is then Begin, which binds and clears the
 * target, followed by Draw, which uploads the vertices and walks the runs in order. GL state is
 * shared between the steps: each run sets its own stencil and depth rule, and Draw puts neutral
 * state back at its end. Blit and ReadPixels leave framebuffer 0 bound, so drawing after them
 * needs a new Begin.
 */
#include "engine/render/internal/backend.h"

#include <memory>
#include <vector>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/log.h"
#include "engine/render/internal/gl.h"
#include "engine/render/internal/gpu.h"

namespace engine::gpu {
namespace {

// Locations 0 to 4 must match the attribute setup in the constructor. The flat outputs come from
// the last vertex of each triangle, corners 2 and 0 of a quad, so a quad's corners need equal
// flags and clamp.
const char* kVertexShader = R"(#version 300 es
uniform mat4 uViewProjection;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aFlags;
layout(location = 4) in vec4 aClamp;
out vec2 vUv;
out vec4 vColor;
flat out vec2 vFlags;
flat out vec4 vClamp;
void main() {
  vUv = aUv;
  vClamp = aClamp;
  vColor = aColor;
  vFlags = aFlags.xy;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Colours are premultiplied throughout. A distance-field quad (flags.y > 0) turns the field into
// coverage at its threshold with an edge one screen pixel soft.
const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D uTexture;
uniform float uCutoff;
in vec2 vUv;
in vec4 vColor;
flat in vec2 vFlags;
flat in vec4 vClamp;
out vec4 outColor;
void main() {
  // Filtering stays inside the quad's region of the texture: the sample point keeps away from the
  // region's edges by half a texel of the mip levels in use, so neighbours on a sheet never bleed
  // in and repeated tiles meet without seams.
  vec2 size = vec2(textureSize(uTexture, 0));
  vec2 texels = vUv * size;
  float footprint = max(length(dFdx(texels)), length(dFdy(texels)));
  float level = max(ceil(log2(max(footprint, 1e-6)) - 0.01), 0.0);
  vec2 inset = vec2(0.5 * exp2(level)) / size;
  vec2 lo = vClamp.xy + inset, hi = vClamp.zw - inset;
  vec2 mid = (vClamp.xy + vClamp.zw) * 0.5;
  lo = mix(lo, mid, vec2(greaterThan(lo, hi)));
  hi = max(hi, lo);
  vec2 uv = clamp(vUv, lo, hi);
  vec4 c;
  if (vFlags.y > 0.0) {
    float d = texture(uTexture, uv).r;
    float w = max(fwidth(d) * 0.75, 1.0 / 255.0);
    c = vColor * smoothstep(vFlags.y - w, vFlags.y + w, d);
  } else {
    c = texture(uTexture, uv) * vColor;
  }
  if (vFlags.x > 0.5) c.rgb = vec3(dot(c.rgb, vec3(0.299, 0.587, 0.114)));
  if (c.a <= uCutoff) discard;
  outColor = c;
}
)";

// The handle comes back even when compiling failed; linking then fails as well and logs its own
// message.
GLuint Compile(GLenum type, const char* source, const char* name) {
  GLuint s = glCreateShader(type);
  glShaderSource(s, 1, &source, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char info[1024] = {};
    glGetShaderInfoLog(s, sizeof info, nullptr, info);
    log::Error("the {} shader did not compile: {}", name, info);
  }
  return s;
}

std::unique_ptr<Backend>& instance() {
  static std::unique_ptr<Backend> b;
  return b;
}

// Masked drawing: which pixels pass the stencil, what passing does to the mask, and whether
// colour is written at all (not while the mask itself is drawn).
void UseStencil(GLenum test, GLint ref, GLenum onPass, GLboolean colour) {
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(test, ref, 0xFF);
  // The mask changes only where a pixel passes both the stencil and the depth test. Pixels the
  // shader discards never get this far, which is how the alpha cutoff shapes a mask.
  glStencilOp(GL_KEEP, GL_KEEP, onPass);
  glColorMask(colour, colour, colour, colour);
}

}  // namespace

uint32_t BuildProgram(const char* vertexSource, const char* fragmentSource, const char* name) {
  GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, name);
  GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, name);
  GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    char info[1024] = {};
    glGetProgramInfoLog(program, sizeof info, nullptr, info);
    log::Error("the {} shader did not link: {}", name, info);
  }
  glDeleteShader(vs);
  glDeleteShader(fs);
  return program;
}

// Availability is checked on each call, so a null answer before the context exists does not stop a
// later call from succeeding.
Backend* Backend::Get() {
  if (!Available()) return nullptr;
  auto& b = instance();
  if (!b) b = std::make_unique<Backend>(Key{});
  return b.get();
}

Backend::Backend(Key) {
  program = BuildProgram(kVertexShader, kFragmentShader, "sprite");
  uViewProjection = glGetUniformLocation(program, "uViewProjection");
  uCutoff = glGetUniformLocation(program, "uCutoff");
  uTexture = glGetUniformLocation(program, "uTexture");

  glGenVertexArrays(1, &vao);
  glGenBuffers(1, &vbo);
  glGenBuffers(1, &ibo);
  // The vertex array records the index buffer binding and, at each attribute call, the vertex
  // buffer bound at that moment, so it has to be bound before either is set up.
  glBindVertexArray(vao);
  glBindBuffer(GL_ARRAY_BUFFER, vbo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
  using V = DrawList::Vertex;
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(V), reinterpret_cast<void*>(offsetof(V, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(V), reinterpret_cast<void*>(offsetof(V, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(V), reinterpret_cast<void*>(offsetof(V, color)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(V), reinterpret_cast<void*>(offsetof(V, flags)));
  glEnableVertexAttribArray(4);
  glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, sizeof(V), reinterpret_cast<void*>(offsetof(V, uvClamp)));
  glBindVertexArray(0);

  const uint8_t whitePixel[4] = {255, 255, 255, 255};
  glGenTextures(1, &white);
  glBindTexture(GL_TEXTURE_2D, white);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, whitePixel);
  // The default minifying filter expects mip levels; with level 0 alone the texture would be
  // incomplete and sample as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  // The mesh program is built with the first mesh drawn: most screens draw none.
}

Backend::~Backend() = default;  // lives with the context, for the process

void Backend::Begin(const Pass& pass) {
  // DrawMesh takes the view projection and lighting from this copy.
  current = pass;
  glBindFramebuffer(GL_FRAMEBUFFER, pass.framebuffer);
  glViewport(pass.viewport.x, pass.viewport.y, pass.viewport.z, pass.viewport.w);
  // glClear ignores the viewport but obeys the scissor and the write masks. The scissor keeps the
  // clear inside this pass's rectangle, and the masks are opened because a closed one would leave
  // old contents behind.
  glEnable(GL_SCISSOR_TEST);
  glScissor(pass.viewport.x, pass.viewport.y, pass.viewport.z, pass.viewport.w);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthMask(GL_TRUE);
  glStencilMask(0xFF);
  GLbitfield bits = GL_STENCIL_BUFFER_BIT;  // masks belong to one camera
  if (pass.clearColor) {
    float a = pass.clear.a;
    // Half-transparent red (1, 0, 0, 0.5) clears to (0.5, 0, 0, 0.5), the premultiplied form the
    // blend function below expects.
    glClearColor(pass.clear.r * a, pass.clear.g * a, pass.clear.b * a, a);
    bits |= GL_COLOR_BUFFER_BIT;
  }
  if (pass.clearDepth || pass.clearColor) bits |= GL_DEPTH_BUFFER_BIT;
  glClearStencil(0);
  glClearDepthf(1.0f);
  glClear(bits);

  glUseProgram(program);
  glUniformMatrix4fv(uViewProjection, 1, GL_FALSE, glm::value_ptr(pass.viewProjection));
  glUniform1i(uTexture, 0);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);  // flipped and mirrored sprites draw
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_STENCIL_TEST);
}

// The stencil counts the masks over a pixel. Where two overlap it holds 2; removing one leaves 1,
// so Inside (1 <= count) still passes and Outside (count equal to 0) does not. The count stops at
// 0 and 255 instead of wrapping.
void Backend::SetStencil(StencilMode mode) {
  switch (mode) {
    case StencilMode::Off:
      glDisable(GL_STENCIL_TEST);
      glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
      break;
    case StencilMode::Inside: UseStencil(GL_LEQUAL, 1, GL_KEEP, GL_TRUE); break;
    case StencilMode::Outside: UseStencil(GL_EQUAL, 0, GL_KEEP, GL_TRUE); break;
    case StencilMode::AddMask: UseStencil(GL_ALWAYS, 0, GL_INCR, GL_FALSE); break;
    case StencilMode::RemoveMask: UseStencil(GL_ALWAYS, 0, GL_DECR, GL_FALSE); break;
  }
}

void Backend::SetDepth(DepthMode mode, bool write) {
  if (mode == DepthMode::Off) {
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    return;
  }
  glEnable(GL_DEPTH_TEST);
  // Equal depths pass, so quads on one plane still cover each other in draw order.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(write ? GL_TRUE : GL_FALSE);
}

void Backend::Draw(std::span<const DrawList::Vertex> vertices, std::span<const Run> runs,
                   std::span<const DrawList::MeshDraw> meshes) {
  if (runs.empty()) return;
  uint32_t quads = static_cast<uint32_t>(vertices.size() / 4);
  glBindVertexArray(vao);
  // The index pattern depends only on the quad's number, so it is uploaded again only to grow, at
  // least doubling: with room for 10 quads, a call with 12 makes room for 20. Quad 2 becomes 8, 9,
  // 10 and 10, 11, 8. The vertex array bound above directs the upload to ibo.
  if (quads > indexQuads) {
    indexQuads = std::max<uint32_t>(quads, indexQuads * 2);
    std::vector<uint32_t> indices(static_cast<size_t>(indexQuads) * 6);
    for (uint32_t q = 0; q < indexQuads; ++q) {
      uint32_t v = q * 4;
      uint32_t* i = &indices[static_cast<size_t>(q) * 6];
      i[0] = v;
      i[1] = v + 1;
      i[2] = v + 2;
      i[3] = v + 2;
      i[4] = v + 3;
      i[5] = v;
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(), GL_STATIC_DRAW);
  }
  if (!vertices.empty()) {
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
  }
  glActiveTexture(GL_TEXTURE0);
  for (const Run& r : runs) {
    if (r.mesh >= 0) {
      if (static_cast<size_t>(r.mesh) < meshes.size()) DrawMesh(meshes[static_cast<size_t>(r.mesh)], r);
      // DrawMesh may have switched the program and vertex array, and the quad runs that follow
      // need these.
      glUseProgram(program);
      glBindVertexArray(vao);
      continue;
    }
    SetStencil(r.stencil);
    SetDepth(r.depth, r.depth == DepthMode::TestWrite);
    bool mask = r.stencil == StencilMode::AddMask || r.stencil == StencilMode::RemoveMask;
    // Mask runs drop pixels by alpha: a cutoff of 128 discards at or below about 0.502. Other runs
    // pass -1, which is below any alpha, so their soft edges stay.
    glUniform1f(uCutoff, mask ? static_cast<float>(r.alphaCutoff) / 255.0f : -1.0f);
    glBindTexture(GL_TEXTURE_2D, r.texture ? r.texture : white);
    auto drawQuads = [&] {
      // The last argument is a byte offset into the index buffer: firstQuad 3 starts at 3 * 6 * 4
      // = 72.
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(r.quadCount * 6), GL_UNSIGNED_INT,
                     reinterpret_cast<void*>(static_cast<uintptr_t>(r.firstQuad) * 6 * sizeof(uint32_t)));
      ++drawCalls;
    };
    drawQuads();
    // The first draw tested depth without writing it, because SetDepth was given write as false.
    // Had it written, nearly clear edge pixels would hide whatever is drawn behind them later.
    if (r.depth == DepthMode::TestWriteCutout) {
      // The soft colour is down; now the depth, only where the picture is solid enough.
      glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
      glDepthMask(GL_TRUE);
      glUniform1f(uCutoff, static_cast<float>(r.depthCutoff) / 255.0f);
      drawQuads();
      glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
      glDepthMask(GL_FALSE);
    }
  }
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glBindVertexArray(0);
}

// Rectangles arrive as x, y, width, height while GL wants two corners: (10, 20, 30, 40) becomes
// (10, 20) to (40, 60). The scissor would cut the copy, so it goes off until the next Begin.
void Blit(uint32_t from, glm::ivec4 r, uint32_t to, glm::ivec4 t) {
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  glBlitFramebuffer(r.x, r.y, r.x + r.z, r.y + r.w, t.x, t.y, t.x + t.z, t.y + t.w, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// `out` must have room for width * height * 4 bytes, 1024 for a 16 by 16 picture.
void ReadPixels(uint32_t framebuffer, int width, int height, uint8_t* out) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, out);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace engine::gpu
