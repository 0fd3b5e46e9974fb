// The GL side of meshes: their buffers and the softly lit shader they are drawn with.
#include <cmath>
#include <cstddef>
#include <vector>

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/log.h"
#include "engine/render/internal/backend.h"
#include "engine/render/internal/gl.h"
#include "engine/render/internal/gpu.h"
#include "engine/render/mesh.h"

namespace engine::gpu {
namespace {

const char* kMeshVertexShader = R"(#version 300 es
uniform mat4 uViewProjection;
uniform mat4 uModel;
uniform mat3 uNormal;
uniform vec4 uUvRect;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
out vec3 vNormal;
out vec3 vWorld;
out vec2 vUv;
out vec4 vColor;
void main() {
  vNormal = uNormal * aNormal;
  vUv = mix(uUvRect.xy, uUvRect.zw, aUv);
  vColor = aColor;
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  gl_Position = uViewProjection * world;
}
)";

// Soft light for the toy look: the side facing the light keeps the mesh's own colour, the side
// away takes the shade, and `wrap` carries the light round the edges. Faces seen from their inner
// side (an open plane from below) light as their other side: the normal is turned when it and the
// eye lie on opposite sides of the face's plane, which holds however the pose is mirrored and
// whichever way the target's rows run. `uEye` is the camera's place (w 1) or, for a flat camera,
// the way towards it (w 0).
const char* kMeshFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D uTexture;
uniform vec4 uTint;
uniform vec4 uUvClamp;
uniform float uLit;
uniform vec3 uToLight;
uniform vec3 uLight;
uniform vec3 uShade;
uniform float uWrap;
uniform vec4 uEye;
uniform float uCutoff;
in vec3 vNormal;
in vec3 vWorld;
in vec2 vUv;
in vec4 vColor;
out vec4 outColor;
void main() {
  vec2 inset = vec2(0.5) / vec2(textureSize(uTexture, 0));
  vec2 lo = uUvClamp.xy + inset;
  vec2 hi = max(uUvClamp.zw - inset, lo);
  vec4 c = texture(uTexture, clamp(vUv, lo, hi)) * vec4(vColor.rgb * vColor.a, vColor.a) * uTint;
  if (uLit > 0.5) {
    vec3 n = length(vNormal) > 1e-6 ? normalize(vNormal) : uToLight;
    vec3 face = cross(dFdx(vWorld), dFdy(vWorld));
    vec3 toEye = uEye.xyz - vWorld * uEye.w;
    if (dot(n, face) * dot(toEye, face) < 0.0) n = -n;
    float w = clamp((dot(n, uToLight) + uWrap) / (1.0 + uWrap), 0.0, 1.0);
    c.rgb *= mix(uShade, uLight, w);
  }
  if (c.a <= uCutoff) discard;
  outColor = c;
}
)";

struct MeshVertex {
  glm::vec3 position;
  glm::vec3 normal;
  glm::vec2 uv;
  uint8_t color[4];
};

// The camera's place for a perspective view (w 1), or the way back towards the viewer for a flat
// one (w 0): what the view maps to no place on the screen and no depth.
glm::vec4 EyeOf(const glm::mat4& viewProjection) {
  if (std::abs(glm::determinant(viewProjection)) < 1e-20f) return {0, 0, -1, 0};
  glm::vec4 c = glm::inverse(viewProjection) * glm::vec4(0, 0, 1, 0);
  if (std::abs(c.w) > 1e-6f) return {glm::vec3(c) / c.w, 1.0f};
  glm::vec3 forward = glm::vec3(c);
  return {glm::length(forward) > 1e-12f ? -glm::normalize(forward) : glm::vec3(0, 0, -1), 0.0f};
}

uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

MeshBuffers::~MeshBuffers() {
  if (!Available()) return;
  if (vao) glDeleteVertexArrays(1, &vao);
  if (vbo) glDeleteBuffers(1, &vbo);
  if (ibo) glDeleteBuffers(1, &ibo);
}

MeshBuffers& MeshBuffers::For(const Mesh& mesh) {
  if (mesh.uploaded) return *mesh.uploaded;
  auto b = std::make_shared<MeshBuffers>();
  std::vector<MeshVertex> vertices(mesh.positions.size());
  for (size_t i = 0; i < vertices.size(); ++i) {
    MeshVertex& v = vertices[i];
    v.position = mesh.positions[i];
    v.normal = i < mesh.normals.size() ? mesh.normals[i] : glm::vec3(0, 1, 0);
    v.uv = i < mesh.uvs.size() ? mesh.uvs[i] : glm::vec2(0.0f);
    Color c = i < mesh.colors.size() ? mesh.colors[i] : Color::White();
    v.color[0] = ToByte(c.r);
    v.color[1] = ToByte(c.g);
    v.color[2] = ToByte(c.b);
    v.color[3] = ToByte(c.a);
  }
  // Triangles that name a vertex the mesh does not have are left out rather than read past it.
  std::vector<uint32_t> indices;
  indices.reserve(mesh.indices.size());
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    uint32_t a = mesh.indices[i], bb = mesh.indices[i + 1], c = mesh.indices[i + 2];
    if (a < vertices.size() && bb < vertices.size() && c < vertices.size()) indices.insert(indices.end(), {a, bb, c});
  }
  glGenVertexArrays(1, &b->vao);
  glBindVertexArray(b->vao);
  glGenBuffers(1, &b->vbo);
  glBindBuffer(GL_ARRAY_BUFFER, b->vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)), vertices.data(), GL_STATIC_DRAW);
  glGenBuffers(1, &b->ibo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b->ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
               GL_STATIC_DRAW);
  using V = MeshVertex;
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(V), reinterpret_cast<void*>(offsetof(V, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(V), reinterpret_cast<void*>(offsetof(V, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(V), reinterpret_cast<void*>(offsetof(V, uv)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(V), reinterpret_cast<void*>(offsetof(V, color)));
  glBindVertexArray(0);
  b->indexCount = static_cast<int>(indices.size());
  mesh.uploaded = b;
  return *b;
}

void Backend::MakeMeshProgram() {
  MeshProgram& p = meshProgram;
  p.program = BuildProgram(kMeshVertexShader, kMeshFragmentShader, "mesh");
  auto at = [&](const char* name) { return glGetUniformLocation(p.program, name); };
  p.viewProjection = at("uViewProjection");
  p.model = at("uModel");
  p.normal = at("uNormal");
  p.tint = at("uTint");
  p.uvRect = at("uUvRect");
  p.uvClamp = at("uUvClamp");
  p.texture = at("uTexture");
  p.lit = at("uLit");
  p.toLight = at("uToLight");
  p.light = at("uLight");
  p.shade = at("uShade");
  p.wrap = at("uWrap");
  p.eye = at("uEye");
  p.cutoff = at("uCutoff");
}

void Backend::DrawMesh(const DrawList::MeshDraw& draw, const Run& run) {
  if (!draw.mesh) return;
  MeshBuffers& b = MeshBuffers::For(*draw.mesh);
  if (b.indexCount == 0) return;
  if (!meshProgram.program) MakeMeshProgram();
  const MeshProgram& p = meshProgram;
  glUseProgram(p.program);
  glm::mat3 linear(draw.toWorld);
  float det = glm::determinant(linear);
  // A flattened pose (a zero scale) has no inverse; its own axes still light it sensibly.
  glm::mat3 normal = std::abs(det) > 1e-12f ? glm::inverseTranspose(linear) : linear;
  float a = std::clamp(draw.color.a, 0.0f, 1.0f);
  const Lighting& l = current.lighting;
  glm::vec3 toLight = glm::length(l.toLight) > 1e-6f ? glm::normalize(l.toLight) : glm::vec3(0, 1, 0);
  glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, glm::value_ptr(current.viewProjection));
  glUniformMatrix4fv(p.model, 1, GL_FALSE, glm::value_ptr(draw.toWorld));
  glUniformMatrix3fv(p.normal, 1, GL_FALSE, glm::value_ptr(normal));
  glUniform4f(p.tint, draw.color.r * a, draw.color.g * a, draw.color.b * a, a);
  glUniform4f(p.uvRect, draw.uvRect.x, draw.uvRect.y, draw.uvRect.z, draw.uvRect.w);
  glUniform4f(p.uvClamp, std::min(draw.uvRect.x, draw.uvRect.z), std::min(draw.uvRect.y, draw.uvRect.w),
              std::max(draw.uvRect.x, draw.uvRect.z), std::max(draw.uvRect.y, draw.uvRect.w));
  glUniform1i(p.texture, 0);
  glUniform1f(p.lit, draw.lit ? 1.0f : 0.0f);
  glUniform3f(p.toLight, toLight.x, toLight.y, toLight.z);
  glUniform3f(p.light, l.light.r, l.light.g, l.light.b);
  glUniform3f(p.shade, l.shade.r, l.shade.g, l.shade.b);
  glUniform1f(p.wrap, std::clamp(l.wrap, 0.0f, 1.0f));
  glm::vec4 eye = EyeOf(current.viewProjection);
  glUniform4f(p.eye, eye.x, eye.y, eye.z, eye.w);
  glUniform1f(p.cutoff, run.depth == DepthMode::TestWrite ? 0.0f : -1.0f);
  SetStencil(run.stencil);
  SetDepth(run.depth, run.depth == DepthMode::TestWrite);
  glBindTexture(GL_TEXTURE_2D, run.texture ? run.texture : white);
  glBindVertexArray(b.vao);
  glDrawElements(GL_TRIANGLES, b.indexCount, GL_UNSIGNED_INT, nullptr);
  ++drawCalls;
}

}  // namespace engine::gpu
