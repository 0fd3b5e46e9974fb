#pragma once
// What renderers hand over each frame: quads in world space, each with a texture, a premultiplied
// colour and the stencil rule it draws with, and meshes with their pose. The render system fills
// one list per camera, sorts it by sorting layer, order, group and depth, and draws it in as few
// batches as the textures allow. The interface toolkit draws its canvases through the same calls.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/color.h"

namespace engine {

class Mesh;
class Texture;
struct Sprite;
struct TextLayout;
struct TextStyle;

enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

/// How a quad meets the stencil: not at all, only inside or outside masks, or as a mask shape
/// (adding or removing itself where its alpha passes the cutoff).
enum class StencilMode : uint8_t { Off, Inside, Outside, AddMask, RemoveMask };

/// How a draw meets the depth buffer. Flat things test it only under a perspective camera; solid
/// meshes test and write it; billboards blend everywhere but write depth only where their alpha
/// passes a cutoff, so their see-through corners hide nothing.
enum class DepthMode : uint8_t { Off, Test, TestWrite, TestWriteCutout };

/// A world-space box, for culling.
struct Bounds {
  glm::vec3 min{0.0f};
  glm::vec3 max{0.0f};
  bool valid = false;

  void Add(glm::vec3 p);
  void Add(const Bounds& b);
  void Grow(float by);
  /// The box round a local rectangle (z = 0) seen through a matrix.
  static Bounds Of(const glm::mat4& toWorld, glm::vec2 localMin, glm::vec2 localMax);
};

/// One step of the sort: sorting layer, order in layer, queue (solid meshes under a perspective
/// camera go first), then depth (farther first), then the renderer's place in the scene tree. A
/// sorting group adds a step above its members.
struct SortPart {
  int layer = 0;
  int order = 0;
  float depth = 0.0f;
  uint32_t sequence = 0;
  int queue = 0;
};

struct SortKey {
  static constexpr int kMaxParts = 6;
  std::array<SortPart, kMaxParts> parts{};
  int count = 1;
  /// True when this draws before the other.
  bool Before(const SortKey& other) const;
};

class DrawList {
 public:
  static constexpr glm::vec4 kWholeTexture{0.0f, 0.0f, 1.0f, 1.0f};
  struct Vertex {
    glm::vec3 position;
    glm::vec2 uv;
    std::array<uint8_t, 4> color;  // premultiplied
    std::array<uint8_t, 4> flags;  // greyscale, distance-field threshold, unused, unused
    /// Texture coordinates are clamped to this box (min x, min y, max x, max y), so filtering
    /// never reaches the neighbours of a sprite on its sheet.
    glm::vec4 uvClamp;
  };
  struct Item {
    SortKey key;
    std::shared_ptr<Texture> texture;  // null: plain white
    StencilMode stencil = StencilMode::Off;
    uint8_t alphaCutoff = 0;  // mask shapes: alpha at or under this leaves no mark
    uint32_t segment = 0;
    uint32_t firstVertex = 0;
    uint32_t vertexCount = 0;
    DepthMode depth = DepthMode::Off;
    uint8_t depthCutoff = 0;  // TestWriteCutout: alpha at or under this writes no depth
    int32_t mesh = -1;        // an index into meshes(), or a run of quads
  };
  /// A mesh drawn with its pose. Its uv 0..1 spans `uvRect` (min x, min y, max x, max y) of the
  /// texture; colours multiply the mesh's own.
  struct MeshDraw {
    std::shared_ptr<const Mesh> mesh;
    glm::mat4 toWorld{1.0f};
    std::shared_ptr<Texture> texture;  // null: plain white
    glm::vec4 uvRect = kWholeTexture;
    Color color = Color::White();
    bool lit = true;
  };
  /// The camera the list is drawn with, for sizes that depend on it.
  struct View {
    glm::mat4 viewProjection{1.0f};
    glm::vec3 eye{0.0f};
    glm::vec3 forward{0.0f, 0.0f, 1.0f};
    bool orthographic = true;
    /// World units per target pixel (orthographic), or that per unit of depth (perspective).
    float pixelSize = 0.01f;
    glm::vec3 up{0.0f, 1.0f, 0.0f};
    float farClip = 1000.0f;
    float nearClip = 0.3f;
  };

  DrawList() = default;
  explicit DrawList(View view) : camera(view), depth(FlatDepth()) {}

  // Drawing, in world space. Corners run bottom-left, bottom-right, top-right, top-left.
  // `uvClamp` (min x, min y, max x, max y) keeps filtering inside a region of the texture.
  void AddQuad(const std::shared_ptr<Texture>& texture, const std::array<glm::vec3, 4>& corners,
               const std::array<glm::vec2, 4>& uv, Color color, glm::vec4 uvClamp = kWholeTexture);
  void AddQuad(const std::shared_ptr<Texture>& texture, const std::array<glm::vec3, 4>& corners,
               const std::array<glm::vec2, 4>& uv, const std::array<Color, 4>& colors,
               glm::vec4 uvClamp = kWholeTexture);
  void AddSprite(const Sprite& sprite, const glm::mat4& toWorld, Color color, bool flipX = false, bool flipY = false);
  /// Corners keep their size, edges and centre stretch to fill `size` (world units) round the pivot.
  void AddSliced(const Sprite& sprite, const glm::mat4& toWorld, glm::vec2 size, Color color, bool flipX = false,
                 bool flipY = false);
  /// Like sliced, but edges and centre repeat at their own size; a sprite without margins repeats whole.
  void AddTiled(const Sprite& sprite, const glm::mat4& toWorld, glm::vec2 size, Color color, bool flipX = false,
                bool flipY = false);
  /// A polyline of world points, `width` world units wide, with mitred joints and soft edges one
  /// target pixel wide.
  void AddLine(std::span<const glm::vec3> points, float width, Color color, bool loop = false);
  void AddText(const TextLayout& layout, const glm::mat4& toWorld, const TextStyle& style);
  /// Quads added from now on are drawn in grey (their luminance).
  void SetGreyscale(bool grey) { greyscale = grey; }
  /// Quads added from now on meet the depth buffer this way (until the next Begin, which goes back
  /// to the flat default: Test under a perspective camera, Off under an orthographic one).
  void SetDepth(DepthMode mode, float cutoff = 0.5f);
  /// A mesh. Solid ones (TestWrite) draw before the flat things of their layer and order under a
  /// perspective camera, so soft edges blend over them.
  void AddMesh(MeshDraw draw, DepthMode mode);

  const View& view() const { return camera; }
  /// World units per target pixel at a point.
  float PixelSize(glm::vec3 world) const;

  // For the render system and the interface's passes.
  /// Quads added from now on sort with this key and meet the stencil this way.
  void Begin(const SortKey& key, StencilMode stencil = StencilMode::Off, float alphaCutoff = 0.0f);
  void SetStencil(StencilMode stencil, float alphaCutoff = 0.0f);
  const std::vector<Vertex>& vertices() const { return verts; }
  const std::vector<Item>& items() const { return entries; }
  const std::vector<MeshDraw>& meshes() const { return meshDraws; }
  size_t quadCount() const { return verts.size() / 4; }
  void Clear();

 private:
  void Push(const std::shared_ptr<Texture>& texture, const std::array<glm::vec3, 4>& corners,
            const std::array<glm::vec2, 4>& uv, const std::array<Color, 4>& colors, uint8_t threshold,
            glm::vec4 uvClamp);
  void AddPanels(const Sprite& sprite, const glm::mat4& toWorld, glm::vec2 size, Color color, bool flipX, bool flipY,
                 bool tiled);

  DepthMode FlatDepth() const { return camera.orthographic ? DepthMode::Off : DepthMode::Test; }

  View camera;
  std::vector<Vertex> verts;
  std::vector<Item> entries;
  std::vector<MeshDraw> meshDraws;
  SortKey key;
  StencilMode stencil = StencilMode::Off;
  uint8_t cutoff = 0;
  DepthMode depth = DepthMode::Off;
  uint8_t depthCutoff = 0;
  uint32_t segment = 0;
  bool greyscale = false;
};

}  // namespace engine
