/*
 * Turns sprites, stretched or tiled panels, text and meshes into one vertex array plus a list of
 * items, each a run of quads or one mesh. Begin, SetStencil, SetDepth and SetGreyscale set state
 * that later calls pick up, so they must come before the drawing they are meant for. Sprites,
 * panels and text work out corners and texture coordinates, then end in Push, which appends four
 * vertices and either lengthens the last item or starts a new one. Bounds and SortKey stand apart
 * from that path: one gathers world boxes, the other decides which of two keys draws first.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>

#include "engine/render/font.h"
#include "engine/render/line_strip.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

// A guard against a tiny tile over a huge area.
constexpr int kMaxTilesPerAxis = 512;

// Clamps before scaling, so out-of-range input saturates rather than wrapping in the byte. Halves
// round away from zero: 0.5 gives 127.5, stored as 128.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Alpha is clamped before it multiplies the colour, so an alpha of 2 cannot brighten it. Each
// product is clamped again in ToByte: red 2 at alpha 0.25 becomes 0.5, stored as 128.
std::array<uint8_t, 4> Premultiply(const Color& c) {
  float a = std::clamp(c.a, 0.0f, 1.0f);
  return {ToByte(c.r * a), ToByte(c.g * a), ToByte(c.b * a), ToByte(a)};
}

// Puts the point at z = 0 and drops w without dividing by it, so the matrix has to be affine; a
// projection would give wrong positions.
glm::vec3 Apply(const glm::mat4& m, glm::vec2 p) { return glm::vec3(m * glm::vec4(p, 0.0f, 1.0f)); }

struct UvRect {
  glm::vec2 min, max;
};

// The region of the texture a quad may filter within; the shader keeps away from its edges.
glm::vec4 ClampBox(glm::vec2 a, glm::vec2 b) { return {glm::min(a, b), glm::max(a, b)}; }

// Turns the sprite's pixel rectangle into 0..1 texture coordinates: x 32 and width 16 on a texture
// 128 wide give 0.25 to 0.375. On false, `out` is left unset and the caller must draw nothing. The
// size checks also keep the later divisions by the rectangle's width and height away from zero.
bool SpriteUv(const Sprite& s, UvRect& out) {
  if (!s.texture || s.rect.w <= 0 || s.rect.h <= 0) return false;
  float w = static_cast<float>(s.texture->width()), h = static_cast<float>(s.texture->height());
  if (w <= 0 || h <= 0) return false;
  out.min = {static_cast<float>(s.rect.x) / w, static_cast<float>(s.rect.y) / h};
  out.max = {static_cast<float>(s.rect.x + s.rect.w) / w, static_cast<float>(s.rect.y + s.rect.h) / h};
  return true;
}

// Splits [from, to] at the margins; `tile` > 0 repeats the middle span at that length. A repeated
// span filters only within its tile, so the seams between repeats stay invisible.
struct Span {
  float p0, p1;  // positions
  float t0, t1;  // texture coordinates
  bool repeat = false;
};
// Yields up to three kinds of span in order: low margin, middle, high margin. Margins of zero and
// an empty middle add nothing, so a sprite without borders gives just middle spans. `out` is
// emptied first.
void SplitAxis(float from, float to, float marginLo, float marginHi, float uvFrom, float uvTo, float uvLo, float uvHi,
               float tile, bool tileMiddle, std::vector<Span>& out) {
  out.clear();
  float length = to - from;
  float margins = marginLo + marginHi;
  // Margins that do not fit shrink in proportion instead of overlapping. With length 10 and
  // margins 8 and 12, shrink is 0.5, leaving 4 and 6 and no middle.
  if (margins > length && margins > 0) {
    float shrink = length / margins;
    marginLo *= shrink;
    marginHi *= shrink;
  }
  if (marginLo > 0) out.push_back({from, from + marginLo, uvFrom, uvLo});
  float m0 = from + marginLo, m1 = to - marginHi;
  if (m1 > m0) {
    if (tileMiddle && tile > 0) {
      int n = 0;
      // The small epsilon stops rounding error in p from adding a sliver of a tile at the end.
      for (float p = m0; p < m1 - 1e-6f && n < kMaxTilesPerAxis; p += tile, ++n) {
        float end = std::min(p + tile, m1);
        // The last tile is cut, not squeezed. A middle of 10 with tile 4 gives spans 0-4, 4-8 and
        // 8-10; the last has f = 0.5 and shows the first half of the tile's texture.
        float f = (end - p) / tile;
        out.push_back({p, end, uvLo, uvLo + (uvHi - uvLo) * f, true});
      }
    } else {
      out.push_back({m0, m1, uvLo, uvHi});
    }
  }
  if (marginHi > 0) out.push_back({to - marginHi, to, uvHi, uvTo});
}

}  // namespace

// The first point replaces the zero defaults; merging with them would drag the origin into every
// box.
void Bounds::Add(glm::vec3 p) {
  if (!valid) {
    min = max = p;
    valid = true;
  } else {
    min = glm::min(min, p);
    max = glm::max(max, p);
  }
}

// An invalid box holds no points, so its zero corners must not be merged.
void Bounds::Add(const Bounds& b) {
  if (!b.valid) return;
  Add(b.min);
  Add(b.max);
}

// Does not touch `valid`: an empty box stays empty, and the next point added overwrites whatever
// was grown here.
void Bounds::Grow(float by) {
  min -= glm::vec3(by);
  max += glm::vec3(by);
}

// All four corners are needed, because under a rotation any of them may be the extreme one on some
// axis.
Bounds Bounds::Of(const glm::mat4& toWorld, glm::vec2 localMin, glm::vec2 localMax) {
  Bounds b;
  b.Add(Apply(toWorld, localMin));
  b.Add(Apply(toWorld, {localMax.x, localMin.y}));
  b.Add(Apply(toWorld, localMax));
  b.Add(Apply(toWorld, {localMin.x, localMax.y}));
  return b;
}

// Compares part by part, and the first difference decides. When all shared parts match, the
// shorter key goes first; equal keys return false both ways, as a sort's ordering must.
bool SortKey::Before(const SortKey& other) const {
  int n = std::min(count, other.count);
  for (int i = 0; i < n; ++i) {
    const SortPart& a = parts[static_cast<size_t>(i)];
    const SortPart& b = other.parts[static_cast<size_t>(i)];
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.queue != b.queue) return a.queue < b.queue;
    // Reversed compared with the other fields: the larger depth draws first, so nearer things
    // blend over farther ones.
    if (a.depth != b.depth) return a.depth > b.depth;
    if (a.sequence != b.sequence) return a.sequence < b.sequence;
  }
  return count < other.count;
}

// Raising `segment` keeps Push from joining quads across two Begin calls, even if all other state
// matches. An item carries a single key, so a merged run would sort wholly under the first one.
void DrawList::Begin(const SortKey& k, StencilMode s, float alphaCutoff) {
  key = k;
  SetStencil(s, alphaCutoff);
  greyscale = false;
  depth = FlatDepth();
  depthCutoff = 0;
  ++segment;
}

// Needs no new segment, since Push compares the mode and cutoff itself and opens a new item when
// either changes.
void DrawList::SetDepth(DepthMode mode, float cutoff) {
  depth = mode;
  depthCutoff = ToByte(cutoff);
}

void DrawList::AddMesh(MeshDraw draw, DepthMode mode) {
  if (!draw.mesh) return;
  SortKey k = key;
  // Works on a copy of the key, so quads added afterwards keep their queue. Queue is compared
  // before depth, so -1 puts the mesh ahead of parts with the default 0 in the same layer and
  // order, whatever their distance. The key needs at least one part.
  if (mode == DepthMode::TestWrite && !camera.orthographic) k.parts[static_cast<size_t>(k.count - 1)].queue = -1;
  // The index is the size before the push below, which makes it the slot this draw is about to
  // take. The texture is copied here, before `draw` is moved from.
  Item item{k, draw.texture, stencil, cutoff, segment, 0, 0, mode, 0, static_cast<int32_t>(meshDraws.size())};
  entries.push_back(std::move(item));
  meshDraws.push_back(std::move(draw));
}

void DrawList::SetStencil(StencilMode s, float alphaCutoff) {
  stencil = s;
  cutoff = ToByte(alphaCutoff);
}

// Returns the drawing state to its defaults but keeps the camera, from which the flat depth mode
// is taken again.
void DrawList::Clear() {
  verts.clear();
  entries.clear();
  meshDraws.clear();
  key = {};
  stencil = StencilMode::Off;
  cutoff = 0;
  depth = FlatDepth();
  depthCutoff = 0;
  greyscale = false;
  segment = 0;
}

float DrawList::PixelSize(glm::vec3 world) const {
  if (camera.orthographic) return camera.pixelSize;
  // Distance is measured along the view direction. The floor keeps the result above zero for
  // points at or behind the eye. With pixelSize 0.002, a point 5 units ahead gives 0.01.
  float depth = std::max(glm::dot(world - camera.eye, camera.forward), 1e-3f);
  return camera.pixelSize * depth;
}

void DrawList::Push(const std::shared_ptr<Texture>& texture, const std::array<glm::vec3, 4>& corners,
                    const std::array<glm::vec2, 4>& uv, const std::array<Color, 4>& colors, uint8_t threshold,
                    glm::vec4 uvClamp) {
  // Just the last item may grow, which keeps each item's vertices contiguous. A mesh item is never
  // extended. Greyscale, threshold and uvClamp are absent from the test because each vertex
  // carries its own, so they can vary within one item.
  bool extend = !entries.empty() && entries.back().segment == segment && entries.back().mesh < 0 &&
                entries.back().texture == texture && entries.back().stencil == stencil &&
                entries.back().alphaCutoff == cutoff && entries.back().depth == depth &&
                entries.back().depthCutoff == depthCutoff;
  if (!extend) {
    entries.push_back({key, texture, stencil, cutoff, segment, static_cast<uint32_t>(verts.size()), 0, depth, depthCutoff});
  }
  std::array<uint8_t, 4> flags{static_cast<uint8_t>(greyscale ? 255 : 0), threshold, 0, 0};
  for (size_t i = 0; i < 4; ++i) verts.push_back({corners[i], uv[i], Premultiply(colors[i]), flags, uvClamp});
  entries.back().vertexCount += 4;
}

void DrawList::AddQuad(const std::shared_ptr<Texture>& texture, const std::array<glm::vec3, 4>& corners,
                       const std::array<glm::vec2, 4>& uv, Color color, glm::vec4 uvClamp) {
  Push(texture, corners, uv, {color, color, color, color}, 0, uvClamp);
}

void DrawList::AddQuad(const std::shared_ptr<Texture>& texture, const std::array<glm::vec3, 4>& corners,
                       const std::array<glm::vec2, 4>& uv, const std::array<Color, 4>& colors, glm::vec4 uvClamp) {
  Push(texture, corners, uv, colors, 0, uvClamp);
}

void DrawList::AddSprite(const Sprite& sprite, const glm::mat4& toWorld, Color color, bool flipX, bool flipY) {
  UvRect uv;
  if (!SpriteUv(sprite, uv)) return;
  glm::vec2 lo = sprite.min(), hi = sprite.max();
  // Flipping negates local positions about the origin while texture coordinates stay with their
  // corners. A flip on one axis therefore reverses the winding of the quad.
  glm::vec2 sign(flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f);
  std::array<glm::vec3, 4> corners = {Apply(toWorld, glm::vec2(lo.x, lo.y) * sign), Apply(toWorld, glm::vec2(hi.x, lo.y) * sign),
                                      Apply(toWorld, glm::vec2(hi.x, hi.y) * sign), Apply(toWorld, glm::vec2(lo.x, hi.y) * sign)};
  AddQuad(sprite.texture, corners, {glm::vec2(uv.min.x, uv.min.y), {uv.max.x, uv.min.y}, {uv.max.x, uv.max.y}, {uv.min.x, uv.max.y}},
          color, ClampBox(uv.min, uv.max));
}

void DrawList::AddSliced(const Sprite& sprite, const glm::mat4& toWorld, glm::vec2 size, Color color, bool flipX, bool flipY) {
  AddPanels(sprite, toWorld, size, color, flipX, flipY, false);
}

void DrawList::AddTiled(const Sprite& sprite, const glm::mat4& toWorld, glm::vec2 size, Color color, bool flipX, bool flipY) {
  AddPanels(sprite, toWorld, size, color, flipX, flipY, true);
}

// Splits each axis on its own and draws every pairing of the spans, at most 3 by 3 panels when
// stretched. Sliced and tiled drawing differ just in how SplitAxis fills the middle.
void DrawList::AddPanels(const Sprite& sprite, const glm::mat4& toWorld, glm::vec2 size, Color color, bool flipX, bool flipY,
                         bool tiled) {
  UvRect uv;
  if (!SpriteUv(sprite, uv) || size.x <= 0 || size.y <= 0) return;
  // The pivot as a share of the sprite, so it holds its relative place at any size: a share of 0.5
  // at width 4 spans -2 to 2.
  glm::vec2 pivotShare = sprite.pivot / glm::vec2(sprite.rect.w, sprite.rect.h);
  glm::vec2 lo = -pivotShare * size, hi = lo + size;
  glm::vec4 b = sprite.worldBorder();  // left, bottom, right, top
  // Texture coordinates per sprite pixel, which turn the pixel border into texture units: a border
  // of 8 on a texture 128 wide is 0.0625.
  glm::vec2 texel = (uv.max - uv.min) / glm::vec2(sprite.rect.w, sprite.rect.h);
  glm::vec4 bUv = sprite.border * glm::vec4(texel.x, texel.y, texel.x, texel.y);
  // The middle's natural size, used as the tile length. Where borders take up the whole sprite it
  // is not positive, and SplitAxis stretches instead.
  glm::vec2 middle = sprite.size() - glm::vec2(b.x + b.z, b.y + b.w);
  std::vector<Span> xs, ys;
  SplitAxis(lo.x, hi.x, b.x, b.z, uv.min.x, uv.max.x, uv.min.x + bUv.x, uv.max.x - bUv.z, middle.x, tiled, xs);
  SplitAxis(lo.y, hi.y, b.y, b.w, uv.min.y, uv.max.y, uv.min.y + bUv.y, uv.max.y - bUv.w, middle.y, tiled, ys);
  const glm::vec4 whole = ClampBox(uv.min, uv.max);
  const glm::vec4 middleBox = ClampBox(uv.min + glm::vec2(bUv.x, bUv.y), uv.max - glm::vec2(bUv.z, bUv.w));
  glm::vec2 sign(flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f);
  for (const Span& y : ys) {
    for (const Span& x : xs) {
      std::array<glm::vec3, 4> corners = {
          Apply(toWorld, glm::vec2(x.p0, y.p0) * sign), Apply(toWorld, glm::vec2(x.p1, y.p0) * sign),
          Apply(toWorld, glm::vec2(x.p1, y.p1) * sign), Apply(toWorld, glm::vec2(x.p0, y.p1) * sign)};
      // Repeats filter within their own tile; other panels within the whole sprite, so the art
      // runs on smoothly from a corner into a stretched edge.
      glm::vec4 clamp = whole;
      // Each axis is narrowed separately: a top edge repeating along x is held to its tile in x
      // but may still filter across the whole sprite in y.
      if (x.repeat) {
        clamp.x = middleBox.x;
        clamp.z = middleBox.z;
      }
      if (y.repeat) {
        clamp.y = middleBox.y;
        clamp.w = middleBox.w;
      }
      AddQuad(sprite.texture, corners, {glm::vec2(x.t0, y.t0), {x.t1, y.t0}, {x.t1, y.t1}, {x.t0, y.t1}}, color, clamp);
    }
  }
}

void DrawList::AddLine(std::span<const glm::vec3> points, float width, Color color, bool loop) {
  if (points.size() < 2 || width <= 0) return;
  std::vector<float> widths(points.size(), width);
  std::vector<Color> colors(points.size(), color);
  AddLineStrip(*this, points, widths, colors, loop);
}

void DrawList::AddText(const TextLayout& layout, const glm::mat4& toWorld, const TextStyle& style) {
  if (!layout.atlas || layout.glyphs.empty()) return;
  glm::vec2 atlasSize(layout.atlas->width(), layout.atlas->height());
  auto emit = [&](Color color, float threshold) {
    // Kept at 1 or more, because 0 is the threshold that AddQuad gives ordinary quads.
    uint8_t t = static_cast<uint8_t>(std::clamp(std::lround(threshold * 255.0f), 1L, 255L));
    for (const auto& g : layout.glyphs) {
      glm::vec2 u0 = glm::vec2(g.atlasRect.x, g.atlasRect.y) / atlasSize;
      glm::vec2 u1 = glm::vec2(g.atlasRect.x + g.atlasRect.w, g.atlasRect.y + g.atlasRect.h) / atlasSize;
      std::array<glm::vec3, 4> corners = {Apply(toWorld, g.min), Apply(toWorld, {g.max.x, g.min.y}), Apply(toWorld, g.max),
                                          Apply(toWorld, {g.min.x, g.max.y})};
      Push(layout.atlas, corners, {u0, glm::vec2(u1.x, u0.y), u1, glm::vec2(u0.x, u1.y)}, {color, color, color, color}, t,
           ClampBox(u0, u1));
    }
  };
  // The outline is emitted first so that the fill, later in the same run, covers its inside.
  if (style.outline > 0) {
    float texels = style.outline / layout.unitsPerTexel;
    // The field is 0.5 at the glyph's edge and falls to 0 at fieldSpread texels outside, so a
    // wider outline means a lower threshold. An outline of 6 texels with spread 12 gives 0.5 -
    // 6/24 = 0.25. The floor of 0.04 stops an outline near the field's reach from filling the
    // whole quad.
    emit(style.outlineColor, std::max(0.5f - texels / (2.0f * layout.fieldSpread), 0.04f));
  }
  emit(style.color, 0.5f);
}

}  // namespace engine
