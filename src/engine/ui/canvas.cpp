/*
 * Places a root canvas for its mode, keeps its layout current, converts between screen and canvas
 * points, and hands its items to drawing. Nested canvases defer to the topmost one for mode,
 * camera, scale and layout. Queries and drawing call EnsureLayout first, which reruns the layout
 * pass only when the frame, the edit count or the screen size has changed.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include <cmath>

#include "engine/core/engine.h"
#include "engine/render/screen.h"
#include "engine/ui/internal/canvas_items.h"
#include "engine/ui/internal/layout_pass.h"

namespace engine {
namespace {

// Below this a transform is flat to nothing and takes no press (a popup at scale 0).
constexpr float kFlat = 1e-9f;

}  // namespace

// The base class is initialized before `config`, so it reads `s` before the move empties it.
Canvas::Canvas(Settings s) : Drawable(s.sortingLayer, s.sortingOrder, MaskInteraction::None), config(std::move(s)) {}

// A nested canvas reports its root's mode; its own setting takes effect only while it is the root.
Canvas::Mode Canvas::mode() const { return rootCanvas().config.mode; }

void Canvas::SetMode(Mode m) {
  config.mode = m;
  MarkLayoutChanged();
}

void Canvas::SetOverrideSorting(bool on) { config.overrideSorting = on; }

Canvas* Canvas::parentCanvas() const {
  for (const Object* p = object().parent(); p; p = p->parent()) {
    if (auto* c = EnabledOn<Canvas>(*p)) return c;
  }
  return nullptr;
}

const Canvas& Canvas::rootCanvas() const {
  const Canvas* at = this;
  while (const Canvas* up = at->parentCanvas()) at = up;
  return *at;
}

bool Canvas::drawsOnItsOwn() const { return config.overrideSorting || !parentCanvas(); }

Camera* Canvas::eventCamera() const {
  const Canvas& root = rootCanvas();
  if (root.config.mode == Mode::Overlay) return nullptr;
  if (Camera* c = root.config.camera.get()) return c;
  return Camera::main();
}

// Blends the width and height ratios in log space, so doubling and halving weigh equally. On a
// 2160x1920 screen with a 1080x1920 reference, the logs are 1 and 0: `matchHeight` 0 gives 2, 1
// gives 1, and 0.5 gives about 1.41.
float Canvas::scaleFactor() const {
  const Canvas& root = rootCanvas();
  if (root.config.mode == Mode::World) return 1.0f;
  glm::vec2 screen = Screen::size();
  if (root.config.mode == Mode::Camera) {
    if (Camera* c = eventCamera()) screen = c->viewSize();
  }
  glm::vec2 ref = glm::max(root.config.referenceResolution, glm::vec2(1.0f));
  if (screen.x <= 0.0f || screen.y <= 0.0f) return 1.0f;
  float byWidth = std::log2(screen.x / ref.x), byHeight = std::log2(screen.y / ref.y);
  return std::exp2(byWidth + (byHeight - byWidth) * root.config.matchHeight);
}

Rect Canvas::rootRect() const {
  auto* rt = Get<RectTransform>();
  return rt ? rt->rect() : Rect{};
}

// Returns the root's rectangle in canvas pixels, centred on its origin: a 1080x1920 screen at
// factor 2 gives 540x960 starting at (-270, -480). A world canvas gets nothing and keeps its
// transform. Camera mode without a camera is placed as an overlay.
std::optional<Rect> Canvas::PlaceRoot() {
  Mode m = config.mode;
  Camera* cam = eventCamera();
  if (m == Mode::Camera && !cam) m = Mode::Overlay;
  if (m == Mode::World) return std::nullopt;
  float factor = scaleFactor();
  glm::vec2 screen = m == Mode::Camera ? cam->viewSize() : Screen::size();
  glm::vec2 size = screen / factor;
  Rect root{-size * 0.5f, size};
  Transform& t = transform();
  if (m == Mode::Overlay) {
    glm::vec3 at(screen * 0.5f, 0.0f);
    if (t.position() != at) t.SetPosition(at);
    if (t.localScale() != glm::vec3(factor)) t.SetLocalScale(factor);
    if (t.rotation() != glm::quat(1, 0, 0, 0)) t.SetRotation(glm::quat(1, 0, 0, 0));
    return root;
  }
  // Camera: facing the camera at the plane distance, one canvas pixel the size of `factor`
  // screen pixels there.
  const Transform& ct = cam->transform();
  // With a half extent of 5 and a screen 1000 pixels high, one pixel spans 0.01 world units; a
  // factor of 2 then makes the canvas scale 0.02.
  float worldPerPixel = 2.0f * cam->HalfExtent(config.planeDistance).y / std::max(screen.y, 1.0f);
  glm::vec3 at = ct.position() + ct.forward() * config.planeDistance;
  if (t.position() != at) t.SetPosition(at);
  if (t.rotation() != ct.rotation()) t.SetRotation(ct.rotation());
  float s = worldPerPixel * factor;
  if (t.localScale() != glm::vec3(s)) t.SetLocalScale(s);
  return root;
}

void Canvas::RebuildLayout() {
  const Canvas& root = rootCanvas();
  if (&root != this) {
    const_cast<Canvas&>(root).RebuildLayout();
    return;
  }
  // A pass already under way must not start another, so layout requests made from inside it return
  // at once.
  if (LayoutPass::running) return;
  LayoutPass::Run(*this);
  laidOutFrame = Engine::Exists() ? Engine::Current().frame() : 0;
  // The count is taken after the pass, so edits made during it do not trigger another one.
  laidOutEdits = LayoutPass::edits;
  laidOutScreen = Screen::size();
  if (config.mode == Mode::Camera) {
    if (Camera* c = eventCamera()) laidOutScreen = c->viewSize();
  }
}

void Canvas::EnsureLayout() {
  const Canvas& root = rootCanvas();
  if (&root != this) {
    const_cast<Canvas&>(root).EnsureLayout();
    return;
  }
  if (LayoutPass::running) return;
  uint64_t frame = Engine::Exists() ? Engine::Current().frame() : 0;
  // The size must be worked out just as RebuildLayout records it, or the comparison below would
  // fail and lay out again on each call.
  glm::vec2 screen = Screen::size();
  if (config.mode == Mode::Camera) {
    if (Camera* c = eventCamera()) screen = c->viewSize();
  }
  if (frame == laidOutFrame && LayoutPass::edits == laidOutEdits && screen == laidOutScreen) return;
  RebuildLayout();
}

// Casts a ray through the screen point onto the plane of `t` and gives the hit in its local space.
// It returns false, leaving `local` alone, when there is no camera, the transform is flat, the ray
// runs along the plane, or the plane lies behind the camera.
bool Canvas::ScreenToLocal(const Transform& t, glm::vec2 screen, glm::vec2& local) const {
  const_cast<Canvas&>(*this).EnsureLayout();
  Ray ray;
  bool overlay = rootCanvas().config.mode == Mode::Overlay;
  if (overlay) {
    ray.origin = {screen, 0.0f};
    ray.direction = {0.0f, 0.0f, 1.0f};
  } else {
    Camera* cam = eventCamera();
    if (!cam) return false;
    ray = cam->ScreenPointToRay(screen);
  }
  const glm::mat4& m = t.localToWorld();
  if (std::abs(glm::determinant(glm::mat3(m))) < kFlat) return false;
  glm::vec3 normal = glm::vec3(m[2]);
  glm::vec3 origin = glm::vec3(m[3]);
  float facing = glm::dot(ray.direction, normal);
  if (std::abs(facing) < 1e-6f) return false;
  // The normal need not have unit length, since its length cancels out in the division.
  float along = glm::dot(origin - ray.origin, normal) / facing;
  // An overlay's rays start at z 0, so an element at z -5 is met at -5, which is a valid hit
  // there.
  if (!overlay && along < 0.0f) return false;
  glm::vec3 p = glm::vec3(t.worldToLocal() * glm::vec4(ray.At(along), 1.0f));
  local = {p.x, p.y};
  return true;
}

glm::vec2 Canvas::WorldToScreen(glm::vec3 world) const {
  const_cast<Canvas&>(*this).EnsureLayout();
  // Overlay canvases are placed so that world units are screen pixels, so x and y pass straight
  // through.
  if (rootCanvas().config.mode == Mode::Overlay) return {world.x, world.y};
  if (Camera* cam = eventCamera()) return glm::vec2(cam->WorldToScreenPoint(world));
  return {world.x, world.y};
}

bool Canvas::WorldBounds(Bounds& out) const {
  if (!drawsOnItsOwn() || mode() == Mode::Overlay) return false;
  auto& self = const_cast<Canvas&>(*this);
  self.EnsureLayout();
  for (const CanvasItem& it : CanvasDrawing::Gather(*this)) {
    if (it.kind != CanvasItem::Kind::Graphic || !it.visible) continue;
    auto* rt = it.graphic->object().Get<RectTransform>();
    if (!rt) continue;
    Rect r = rt->rect();
    out.Add(Bounds::Of(it.graphic->transform().localToWorld(), r.min, r.max()));
  }
  return out.valid;
}

void Canvas::Emit(DrawList& list) const {
  if (!drawsOnItsOwn() || mode() == Mode::Overlay) return;
  if (rootCanvas().config.mode == Mode::Camera) {
    // Drawn by the camera it stands before, not by every camera that happens to see it.
    Camera* cam = eventCamera();
    // The view is recognized by its eye position, within a small tolerance for rounding.
    if (cam && glm::distance(cam->transform().position(), list.view().eye) > 1e-4f) return;
  }
  const_cast<Canvas&>(*this).EnsureLayout();
  StencilMode outside = maskInteraction() == MaskInteraction::VisibleInsideMask    ? StencilMode::Inside
                        : maskInteraction() == MaskInteraction::VisibleOutsideMask ? StencilMode::Outside
                                                                                   : StencilMode::Off;
  CanvasDrawing::Draw(CanvasDrawing::Gather(*this), list, outside, rootCanvas().transform());
}

namespace {
// A function-local static is built on first use, so it is ready however early a canvas registers.
std::vector<Ref<Canvas>>& Registry() {
  static std::vector<Ref<Canvas>> known;
  return known;
}
}  // namespace

// Drops references whose canvas is gone, then lists the rest. Deactivated canvases stay in the
// list, so callers must not take an entry as active.
std::vector<Canvas*> Canvas::Known() {
  auto& known = Registry();
  std::erase_if(known, [](const Ref<Canvas>& c) { return !c; });
  std::vector<Canvas*> out;
  out.reserve(known.size());
  for (auto& c : known) out.push_back(c.get());
  return out;
}

void Canvas::OnActivated() {
  auto& known = Registry();
  // Deactivation does not unregister, so a canvas switched on again is already listed and must not
  // be added twice.
  if (std::find(known.begin(), known.end(), Ref<Canvas>(this)) == known.end()) known.emplace_back(this);
  MarkLayoutChanged();
}
void Canvas::OnDeactivated() { MarkLayoutChanged(); }

}  // namespace engine
