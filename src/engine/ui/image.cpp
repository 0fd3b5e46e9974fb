/*
 * Turns a sprite and a rectangle into quads for the draw list. The sprite is looked up on first
 * need and cached with its pixels per unit until SetSprite clears the cache. Draw then picks a
 * path by image type: simple and filled images may first be shrunk to the sprite's proportions,
 * while sliced and tiled ones are laid out in the sprite's own units. The shared Graphic methods
 * that need a rectangle or a native size live here too.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/asset_store.h"
#include "engine/render/atlas.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr float kDefaultPixelsPerUnit = 100.0f;

glm::vec3 At(const glm::mat4& m, glm::vec2 p) { return glm::vec3(m * glm::vec4(p, 0.0f, 1.0f)); }

struct UvBox {
  glm::vec2 min{0.5f};
  glm::vec2 max{0.5f};
};

// Divides the sprite's pixel rectangle by the texture size: x 64 and width 32 in a texture 256
// wide give 0.25 to 0.375. Returns false, leaving the box as it was, when there is no texture or a
// size is zero, which also keeps the division valid.
bool SpriteUv(const Sprite& s, UvBox& out) {
  if (!s.texture || s.rect.w <= 0 || s.rect.h <= 0) return false;
  glm::vec2 size(s.texture->width(), s.texture->height());
  if (size.x <= 0 || size.y <= 0) return false;
  out.min = glm::vec2(s.rect.x, s.rect.y) / size;
  out.max = glm::vec2(s.rect.x + s.rect.w, s.rect.y + s.rect.h) / size;
  return true;
}

// The point on the edge of the square [-1, 1]^2 in the direction of an angle (degrees, 0 = right,
// counter-clockwise).
glm::vec2 SquareEdge(float degrees) {
  float a = glm::radians(degrees);
  glm::vec2 d(std::cos(a), std::sin(a));
  // Dividing by the larger component pushes the point from the circle out to the square: 45
  // degrees gives about (0.707, 0.707), which becomes (1, 1), a corner. One component of a unit
  // direction is always non-zero, so this never divides by zero.
  return d / std::max(std::abs(d.x), std::abs(d.y));
}

float StartAngle(FillOrigin o) {
  switch (o) {
    case FillOrigin::Right: return 0.0f;
    case FillOrigin::Start:
    case FillOrigin::Top: return 90.0f;
    case FillOrigin::Left: return 180.0f;
    case FillOrigin::Bottom: return 270.0f;
  }
  return 90.0f;
}

}  // namespace

float CanvasPixelsPerUnit(const Sprite& sprite) {
  // The part of the name before the slash is the sheet; a name without one, or a sheet that is not
  // found, falls back to the default.
  auto slash = sprite.name.find('/');
  if (slash == std::string::npos) return kDefaultPixelsPerUnit;
  if (auto sheet = Assets().FindSheet(std::string_view(sprite.name).substr(0, slash))) return sheet->pixelsPerUnit();
  return kDefaultPixelsPerUnit;
}

bool SpriteExists(std::string_view name) {
  auto slash = name.find('/');
  if (slash == std::string_view::npos) return false;
  auto sheet = Assets().FindSheet(name.substr(0, slash));
  return sheet && sheet->Find(name.substr(slash + 1)) != nullptr;
}

// Graphic.

RectTransform& Graphic::rect() const {
  if (auto* rt = object().Get<RectTransform>()) return *rt;
  return object().Add<RectTransform>();
}

void Graphic::SetNativeSize() {
  glm::vec2 size = NativeSize();
  // A missing sprite reports a zero size, and the rectangle then keeps the size it had instead of
  // collapsing.
  if (size.x > 0.0f && size.y > 0.0f) rect().SetSizeDelta(size);
}

// Image.

Image::Image(Settings s) : Graphic(s.color, s.raycastTarget, s.greyscale), config(std::move(s)) {
  name = config.sprite;
  config.fillAmount = std::clamp(config.fillAmount, 0.0f, 1.0f);
}

void Image::SetSprite(std::string_view n) {
  // Setting the same name again keeps the cached lookup, so this is cheap to call every tick. With
  // a sprite reference set the names may match while the sprites differ, so that case goes on to
  // look the name up.
  if (name == n && !config.spriteRef) return;
  name = std::string(n);
  config.spriteRef = nullptr;
  resolved = nullptr;
  looked = false;
}

void Image::SetSprite(SpriteRef s) {
  config.spriteRef = std::move(s);
  name = config.spriteRef ? config.spriteRef->name : std::string();
  resolved = nullptr;
  looked = false;
}

const Sprite* Image::sprite() const {
  if (!looked) {
    // Marked before the lookup and whatever it finds, so a missing sprite is not searched for
    // again on each draw.
    looked = true;
    resolved = config.spriteRef ? config.spriteRef : (name.empty() ? nullptr : Assets().FindSprite(name));
    canvasPixelsPerUnit = resolved ? CanvasPixelsPerUnit(*resolved) : kDefaultPixelsPerUnit;
  }
  return resolved.get();
}

void Image::SetFillAmount(float amount) { config.fillAmount = std::clamp(amount, 0.0f, 1.0f); }

void Image::SetFill(FillMethod method, FillOrigin origin, bool clockwise) {
  config.type = ImageType::Filled;
  config.fillMethod = method;
  config.fillOrigin = origin;
  config.clockwise = clockwise;
}

glm::vec2 Image::NativeSize() const {
  const Sprite* s = sprite();
  return s ? s->size() * canvasPixelsPerUnit : glm::vec2(0.0f);
}

Rect Image::Fitted(const Rect& r) const {
  glm::vec2 native = NativeSize();
  if (!config.preserveAspect || native.x <= 0.0f || native.y <= 0.0f || r.size.x <= 0.0f || r.size.y <= 0.0f) return r;
  float aspect = native.x / native.y;
  // The side that runs out first sets the size: a square sprite in a 200x100 rectangle has 2 > 1,
  // so the height limits it and it becomes 100x100, centred. In 100x200 the width limits it
  // instead.
  glm::vec2 size = r.size.x / r.size.y > aspect ? glm::vec2(r.size.y * aspect, r.size.y) : glm::vec2(r.size.x, r.size.x / aspect);
  return {r.centre() - size * 0.5f, size};
}

void Image::Draw(DrawList& list, Color color) const {
  const Sprite* s = sprite();
  // A name with no sprite behind it draws nothing, while no name at all means a plain rectangle of
  // the colour, drawn below.
  if (!s && !name.empty()) return;  // missing: logged once when looked up
  Rect r = rect().rect();
  if (r.size.x <= 0.0f || r.size.y <= 0.0f) return;
  const glm::mat4& m = transform().localToWorld();
  if (!s) {
    glm::vec2 uv(0.5f);
    list.AddQuad(nullptr, {At(m, r.min), At(m, {r.max().x, r.min.y}), At(m, r.max()), At(m, {r.min.x, r.max().y})}, {uv, uv, uv, uv},
                 color);
    return;
  }
  ImageType type = config.type;
  // A sprite without slicing margins has nothing to slice by, so it is stretched whole and then
  // also obeys preserveAspect.
  if ((type == ImageType::Sliced && !s->sliced())) type = ImageType::Simple;
  switch (type) {
    case ImageType::Simple: {
      Rect d = Fitted(r);
      glm::vec2 spriteSize = s->size();
      if (spriteSize.x <= 0.0f || spriteSize.y <= 0.0f) return;
      // The last call applies to a point first: the sprite's lower corner moves to the origin, its
      // size is scaled to the fitted rectangle's, and the result moves to that rectangle's corner.
      glm::mat4 toRect = glm::translate(m, glm::vec3(d.min, 0.0f));
      toRect = glm::scale(toRect, glm::vec3(d.size / spriteSize, 1.0f));
      toRect = glm::translate(toRect, glm::vec3(-s->min(), 0.0f));
      list.AddSprite(*s, toRect, color);
      return;
    }
    case ImageType::Sliced:
    case ImageType::Tiled: {
      // Drawn in the sprite's own units round its pivot, scaled to canvas pixels, so margins and
      // tiles keep the size they are drawn at.
      glm::vec2 pivotShare = s->pivot / glm::vec2(s->rect.w, s->rect.h);
      glm::mat4 toRect = glm::translate(m, glm::vec3(r.min + pivotShare * r.size, 0.0f));
      toRect = glm::scale(toRect, glm::vec3(canvasPixelsPerUnit, canvasPixelsPerUnit, 1.0f));
      // The matrix multiplies by pixels per unit, so the size is divided by it first: 300 canvas
      // pixels at 100 to the unit are passed as 3 units and come out as 300 again.
      glm::vec2 size = r.size / canvasPixelsPerUnit;
      if (type == ImageType::Sliced) {
        list.AddSliced(*s, toRect, size, color);
      } else {
        list.AddTiled(*s, toRect, size, color);
      }
      return;
    }
    case ImageType::Filled:
      DrawFilled(list, s, Fitted(r), color);
      return;
  }
}

void Image::DrawFilled(DrawList& list, const Sprite* s, const Rect& d, Color color) const {
  UvBox uv;
  if (!SpriteUv(*s, uv)) return;
  const float amount = config.fillAmount;
  if (amount <= 0.0f) return;
  const glm::mat4& m = transform().localToWorld();
  // Texture coordinates follow a point's place in the full rectangle, so a partial fill uncovers
  // the picture rather than squeezing it. The division relies on Draw having turned away empty
  // rectangles.
  auto uvAt = [&](glm::vec2 p) { return uv.min + (p - d.min) / d.size * (uv.max - uv.min); };
  auto quad = [&](glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 e) {
    list.AddQuad(s->texture, {At(m, a), At(m, b), At(m, c), At(m, e)}, {uvAt(a), uvAt(b), uvAt(c), uvAt(e)}, color);
  };
  FillOrigin origin = config.fillOrigin;
  switch (config.fillMethod) {
    case FillMethod::Horizontal: {
      float w = d.size.x * amount;
      // Only Right anchors the fill to the right edge; every other origin fills from the left.
      // With width 400 and amount 0.25, Right covers x 300 to 400 from the left edge and the
      // others 0 to 100.
      float x0 = origin == FillOrigin::Right ? d.max().x - w : d.min.x;
      quad({x0, d.min.y}, {x0 + w, d.min.y}, {x0 + w, d.max().y}, {x0, d.max().y});
      return;
    }
    case FillMethod::Vertical: {
      float h = d.size.y * amount;
      // Likewise, only Top fills downwards; the other origins start at the bottom.
      float y0 = origin == FillOrigin::Top ? d.max().y - h : d.min.y;
      quad({d.min.x, y0}, {d.max().x, y0}, {d.max().x, y0 + h}, {d.min.x, y0 + h});
      return;
    }
    case FillMethod::Radial360: {
      // A fan round the centre, cut at every 45 degrees so each slice ends on one straight
      // stretch of the edge; a slice is a quad with its last two corners together.
      glm::vec2 centre = d.centre(), half = d.size * 0.5f;
      float start = StartAngle(origin);
      // Angles grow counter-clockwise, so a clockwise fill steps through them backwards.
      float sign = config.clockwise ? -1.0f : 1.0f;
      float sweep = amount * 360.0f;
      // An amount of 0.3 sweeps 108 degrees in slices of 0 to 45, 45 to 90 and 90 to 108. The
      // small tolerance stops rounding from adding a sliver at the end.
      for (float done = 0.0f; done < sweep - 1e-4f; done += 45.0f) {
        float to = std::min(done + 45.0f, sweep);
        glm::vec2 a = centre + SquareEdge(start + sign * done) * half;
        glm::vec2 b = centre + SquareEdge(start + sign * to) * half;
        quad(centre, a, b, b);
      }
      return;
    }
  }
}

}  // namespace engine
