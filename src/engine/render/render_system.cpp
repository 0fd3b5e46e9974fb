#include "engine/render/render_system.h"

#include <algorithm>
#include <limits>
#include <map>
#include <numeric>
#include <optional>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/log.h"
#include "engine/render/asset_store.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/internal/backend.h"
#include "engine/render/internal/gpu.h"
#include "engine/render/light.h"
#include "engine/render/render_texture.h"
#include "engine/render/screen.h"
#include "engine/render/sky.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/texture.h"
#include "engine/render/window.h"

namespace engine {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr int kLowest = std::numeric_limits<int>::min();
constexpr int kHighest = std::numeric_limits<int>::max();
constexpr uint32_t kLast = std::numeric_limits<uint32_t>::max();

struct GroupNode {
  int parent = -1;
  int layer = 0;
  int order = 0;
  uint32_t sequence = 0;
  glm::vec3 point{0.0f};
};

struct DrawableEntry {
  const Drawable* drawable;
  int group;
  uint32_t sequence;
};

struct MaskEntry {
  const SpriteMask* mask;
  int group;
};

// What a component is to the renderer. It depends only on the component's dynamic type, so it is
// worked out once per type: the casts cost more than the rest of the gather.
enum class RenderRole : uint8_t { None, Group, Drawn, Mask, Light };

RenderRole RoleOf(const Component& c) {
  static std::vector<std::pair<const std::type_info*, RenderRole>> known;
  const std::type_info* type = &typeid(c);
  for (const auto& [t, role] : known)
    if (t == type) return role;
  RenderRole role = dynamic_cast<const SortingGroup*>(&c)        ? RenderRole::Group
                    : dynamic_cast<const Drawable*>(&c)          ? RenderRole::Drawn
                    : dynamic_cast<const SpriteMask*>(&c)        ? RenderRole::Mask
                    : dynamic_cast<const DirectionalLight*>(&c) ? RenderRole::Light
                                                                 : RenderRole::None;
  known.emplace_back(type, role);
  return role;
}

// What the cameras may draw this frame, in scene-tree order: the active scene, then the
// persistent objects.
struct Gathered {
  std::vector<GroupNode> groups;
  std::vector<DrawableEntry> drawables;
  std::vector<MaskEntry> masks;
  const DirectionalLight* light = nullptr;
  uint32_t sequence = 0;

  void Walk(Object& o, int group) {
    if (!o.activeSelf()) return;
    for (size_t i = 0; i < o.componentCount(); ++i) {
      const Component& c = o.component(i);
      if (RoleOf(c) != RenderRole::Group) continue;
      const auto* g = static_cast<const SortingGroup*>(&c);
      if (!g->enabled()) continue;
      groups.push_back({group, g->sortingLayer(), g->sortingOrder(), sequence++, o.transform().position()});
      group = static_cast<int>(groups.size()) - 1;
      break;
    }
    for (size_t i = 0; i < o.componentCount(); ++i) {
      const Component& c = o.component(i);
      if (!c.enabled()) continue;
      switch (RoleOf(c)) {
        case RenderRole::Drawn: drawables.push_back({static_cast<const Drawable*>(&c), group, sequence++}); break;
        case RenderRole::Mask: masks.push_back({static_cast<const SpriteMask*>(&c), group}); break;
        case RenderRole::Light:
          if (!light) light = static_cast<const DirectionalLight*>(&c);
          break;
        default: break;
      }
    }
    for (size_t i = 0; i < o.childCount(); ++i) Walk(o.child(i), group);
  }

  void AddScene(Scene& s) {
    for (size_t i = 0; i < s.rootCount(); ++i) Walk(s.root(i), -1);
  }
};

// The bytes that decide what a frame looks like, gathered so that two frames can be compared.
class FrameRecord {
 public:
  void Clear() { bytes.clear(); }
  bool operator==(const FrameRecord& other) const { return bytes == other.bytes; }
  void Swap(FrameRecord& other) { bytes.swap(other.bytes); }

  template <class T>
  void Put(const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    const auto* b = reinterpret_cast<const uint8_t*>(&value);
    bytes.insert(bytes.end(), b, b + sizeof(T));
  }
  void Put(Color c) { Put(glm::vec4(c.r, c.g, c.b, c.a)); }
  template <class T>
  void PutAll(const std::vector<T>& values) {
    static_assert(std::is_trivially_copyable_v<T>);
    Put(values.size());
    const auto* b = reinterpret_cast<const uint8_t*>(values.data());
    bytes.insert(bytes.end(), b, b + values.size() * sizeof(T));
  }

 private:
  std::vector<uint8_t> bytes;
};

// Vertices are compared as bytes, so they must have no padding whose contents are unknown.
static_assert(sizeof(DrawList::Vertex) == 3 * 4 + 2 * 4 + 4 + 4 + 4 * 4);
static_assert(sizeof(SortKey) == SortKey::kMaxParts * 5 * 4 + 4);

}  // namespace

struct RenderSystem::Impl {
  // One camera's pass (or the overlays', with no camera), its list filled and not yet drawn.
  struct Prepared {
    const Camera* camera = nullptr;
    gpu::Pass pass;
    DrawList list;
  };

  RenderSettings settings;
  std::unique_ptr<Window> window;
  // The screen's own picture. A window's screen is drawn straight into the window when it needs
  // colour alone; this picture is made only for a frame that needs more (a mask's stencil, a depth
  // rule, several samples a pixel) or is read back.
  std::shared_ptr<RenderTexture> output;
  bool readingBack = false;
  glm::ivec2 size{0};
  bool gpu = false;
  bool drawScreenEachTick = false;
  int screenInterval = 1;
  int sinceScreen = 0;
  // A place was left: its sheets are let go once the next place's first screen is gathered, when
  // every picture that place shows has been looked up.
  bool releaseLeaving = false;
  std::map<int, std::function<void(DrawList&)>> overlays;
  int nextOverlay = 1;
  Stats stats;
  // What the screen's picture was drawn from, and what this frame would draw it from.
  FrameRecord shown;
  FrameRecord next;
  std::vector<DrawList::Vertex> sortedVertices;
  std::vector<gpu::Run> runs;

  void SetSize(glm::ivec2 s) {
    s = glm::max(s, glm::ivec2(1));
    Screen::SetOutputSize(s);
    if (s == size) return;
    size = s;
    DropOutput();
  }

  void DropOutput() {
    output.reset();
    shown.Clear();
  }

  RenderTexture& Output() {
    if (!output) {
      output = RenderTexture::Create(size.x, size.y, {.mipmaps = false}, settings.multisample);
      shown.Clear();
    }
    return *output;
  }

  // Whether this frame's screen can go straight into the window.
  bool IntoWindow(const std::vector<Prepared>& passes) const {
    if (!window || settings.multisample > 1 || readingBack) return false;
    return std::ranges::none_of(passes, [](const Prepared& p) { return OnScreen(p) && NeedsDepthStencil(p.list); });
  }

  static bool OnScreen(const Prepared& p) { return !p.camera || !p.camera->settings.target; }

  void FollowWindow() {
    if (window && window->drawableSize() != size) SetSize(window->drawableSize());
  }

  // The sort key for a renderer or mask: its groups from the outermost, then its own step.
  SortKey KeyFor(const Gathered& g, int group, const SortPart& own, const DrawList::View& view) const {
    int chain[SortKey::kMaxParts];
    int n = 0;
    for (int at = group; at >= 0; at = g.groups[static_cast<size_t>(at)].parent) {
      if (n < SortKey::kMaxParts - 1) {
        chain[n++] = at;
      } else {
        chain[n - 1] = at;  // deeper than we sort: the outer groups still order correctly
      }
    }
    SortKey key;
    key.count = 0;
    for (int i = n - 1; i >= 0; --i) {
      const GroupNode& node = g.groups[static_cast<size_t>(chain[i])];
      key.parts[static_cast<size_t>(key.count++)] = {node.layer, node.order, glm::dot(node.point - view.eye, view.forward),
                                                     node.sequence};
    }
    key.parts[static_cast<size_t>(key.count++)] = own;
    return key;
  }

  static bool OnLayer(const Camera& cam, const Component& c) {
    int layer = c.object().layer();
    return layer >= 0 && layer < 32 && ((cam.settings.cullingMask >> layer) & 1u);
  }

  void Fill(const Gathered& g, const Camera& cam, DrawList& list) {
    const DrawList::View& view = list.view();
    for (const DrawableEntry& e : g.drawables) {
      const Drawable& d = *e.drawable;
      if (!OnLayer(cam, d)) continue;
      try {
        Bounds box;
        if (!d.WorldBounds(box) || !cam.Sees(box)) {
          ++stats.culled;
          continue;
        }
        SortPart own{d.sortingLayer(), d.sortingOrder(), glm::dot(d.SortPoint() - view.eye, view.forward), e.sequence};
        StencilMode stencil = d.maskInteraction() == MaskInteraction::VisibleInsideMask   ? StencilMode::Inside
                              : d.maskInteraction() == MaskInteraction::VisibleOutsideMask ? StencilMode::Outside
                                                                                           : StencilMode::Off;
        list.Begin(KeyFor(g, e.group, own, view), stencil);
        d.Emit(list);
        ++stats.drawn;
      } catch (const std::exception& ex) {
        log::Error("drawing {} failed: {}", d.object().path(), ex.what());
      }
    }
    for (const MaskEntry& e : g.masks) {
      const SpriteMask& m = *e.mask;
      if (!OnLayer(cam, m)) continue;
      Bounds box;
      if (!m.WorldBounds(box) || !cam.Sees(box)) continue;
      const auto& s = m.settings();
      SortPart add{kLowest, kLowest, kInfinity, 0}, remove{kHighest, kHighest, -kInfinity, kLast};
      if (s.customRange) {
        add = {m.back[0], m.back[1], -kInfinity, kLast};
        remove = {m.front[0], m.front[1], -kInfinity, kLast};
      }
      list.Begin(KeyFor(g, e.group, add, view), StencilMode::AddMask, s.alphaCutoff);
      m.EmitShape(list);
      list.Begin(KeyFor(g, e.group, remove, view), StencilMode::RemoveMask, s.alphaCutoff);
      m.EmitShape(list);
    }
  }

  // Whether any quad of the item shows its picture at under two thirds of its pixels, where
  // filtering without smaller copies would start to shimmer. A corner behind the eye counts as small.
  static bool DrawnSmall(const DrawList::Item& item, const std::vector<DrawList::Vertex>& verts, const gpu::Pass& pass) {
    constexpr float kMostTexelsAPixel = 1.5f;
    const glm::vec2 texels(item.texture->width(), item.texture->height());
    const glm::vec2 half = glm::vec2(pass.viewport.z, pass.viewport.w) * 0.5f;
    for (uint32_t q = 0; q + 4 <= item.vertexCount; q += 4) {
      const DrawList::Vertex* v = &verts[item.firstVertex + q];
      glm::vec2 at[3];
      const int corners[3] = {0, 1, 3};  // a corner and its two neighbours
      for (int k = 0; k < 3; ++k) {
        glm::vec4 clip = pass.viewProjection * glm::vec4(v[corners[k]].position, 1.0f);
        if (clip.w <= 1e-6f) return true;
        at[k] = glm::vec2(clip) / clip.w * half;
      }
      for (int side : {1, 2}) {
        float pixels = glm::length(at[side] - at[0]);
        float across = glm::length((v[corners[side]].uv - v[0].uv) * texels);
        if (across > kMostTexelsAPixel * std::max(pixels, 1e-3f)) return true;
      }
    }
    return false;
  }

  // Sorts the list and draws it in runs of one texture, stencil rule and depth rule.
  void Submit(const gpu::Pass& pass, const DrawList& list) {
    gpu::Backend* backend = gpu::Backend::Get();
    const auto& items = list.items();
    std::vector<uint32_t> orderOf(items.size());
    std::iota(orderOf.begin(), orderOf.end(), 0u);
    std::stable_sort(orderOf.begin(), orderOf.end(),
                     [&](uint32_t a, uint32_t b) { return items[a].key.Before(items[b].key); });
    sortedVertices.clear();
    runs.clear();
    // Pictures drawn for the first time decode side by side before the first one is needed.
    for (const DrawList::Item& item : items) {
      if (item.texture) item.texture->Prefetch();
    }
    const auto& verts = list.vertices();
    const SortKey* lastKey = nullptr;
    for (uint32_t index : orderOf) {
      const DrawList::Item& item = items[index];
      uint32_t texture = 0;
      if (item.texture) {
        texture = item.texture->Realize();
        if (!texture && item.mesh < 0) continue;  // a picture that could not be loaded draws nothing
        // Meshes are not measured: a mesh's picture takes its smaller copies at once.
        if (item.texture->awaitingMipmaps() && (item.mesh >= 0 || DrawnSmall(item, verts, pass))) item.texture->UseMipmaps();
      }
      if (item.mesh >= 0) {
        gpu::Run run;
        run.texture = texture;
        run.stencil = item.stencil;
        run.depth = item.depth;
        run.mesh = item.mesh;
        runs.push_back(run);
        continue;
      }
      uint32_t firstQuad = static_cast<uint32_t>(sortedVertices.size() / 4);
      sortedVertices.insert(sortedVertices.end(), verts.begin() + item.firstVertex,
                            verts.begin() + item.firstVertex + item.vertexCount);
      uint32_t quads = item.vertexCount / 4;
      const gpu::Run* last = runs.empty() ? nullptr : &runs.back();
      // A run of billboards lays all its colour before any of its depth, which is right only if
      // the sort put them farthest first.
      bool joins = last && last->mesh < 0 && last->texture == texture && last->stencil == item.stencil &&
                   last->alphaCutoff == item.alphaCutoff && last->depth == item.depth &&
                   last->depthCutoff == item.depthCutoff &&
                   (item.depth != DepthMode::TestWriteCutout || SortedByDepth(*lastKey, item.key));
      lastKey = &item.key;
      if (joins) {
        runs.back().quadCount += quads;
      } else {
        gpu::Run run;
        run.texture = texture;
        run.stencil = item.stencil;
        run.alphaCutoff = item.alphaCutoff;
        run.firstQuad = firstQuad;
        run.quadCount = quads;
        run.depth = item.depth;
        run.depthCutoff = item.depthCutoff;
        runs.push_back(run);
      }
    }
    stats.quads += static_cast<int>(sortedVertices.size() / 4);
    int before = backend->drawCalls;
    backend->Begin(pass);
    backend->Draw(sortedVertices, runs, list.meshes());
    stats.drawCalls += backend->drawCalls - before;
  }

  // Whether two keys differ only in the depth and tree place of their own step, so that the sort
  // put the farther one first.
  static bool SortedByDepth(const SortKey& a, const SortKey& b) {
    if (a.count != b.count) return false;
    for (int i = 0; i < a.count; ++i) {
      const SortPart &p = a.parts[static_cast<size_t>(i)], &q = b.parts[static_cast<size_t>(i)];
      if (p.layer != q.layer || p.order != q.order || p.queue != q.queue) return false;
      if (i + 1 < a.count && (p.depth != q.depth || p.sequence != q.sequence)) return false;
    }
    return true;
  }

  static gpu::Lighting LightingOf(const Gathered& g) {
    gpu::Lighting l;
    l.toLight = -DirectionalLight::kDefaultDirection;
    if (const DirectionalLight* light = g.light) {
      l.toLight = -light->transform().forward();
      l.light = light->settings().color;
      l.shade = light->settings().shade;
      l.wrap = light->settings().wrap;
    }
    return l;
  }

  std::optional<Prepared> PrepareCamera(const Gathered& g, const Camera& cam) {
    const auto& s = cam.settings;
    Prepared prepared;
    prepared.camera = &cam;
    gpu::Pass& pass = prepared.pass;
    glm::ivec4 area;
    if (s.target) {
      pass.framebuffer = s.target->framebuffer();
      area = {0, 0, s.target->width(), s.target->height()};
    } else {
      area = Screen::layout().area;  // the screen's framebuffer is chosen once the frame is gathered
    }
    glm::vec2 origin = glm::vec2(area.x, area.y) + glm::vec2(s.viewport.x, s.viewport.y) * glm::vec2(area.z, area.w);
    glm::vec2 extent = glm::vec2(s.viewport.w, s.viewport.h) * glm::vec2(area.z, area.w);
    glm::ivec2 p0 = glm::ivec2(glm::round(origin)), p1 = glm::ivec2(glm::round(origin + extent));
    pass.viewport = {p0.x, p0.y, std::max(p1.x - p0.x, 0), std::max(p1.y - p0.y, 0)};
    if (pass.viewport.z == 0 || pass.viewport.w == 0) return std::nullopt;
    switch (s.clear) {
      case Camera::ClearMode::Color:
        pass.clearColor = true;
        pass.clear = s.background;
        break;
      case Camera::ClearMode::Transparent:
        pass.clearColor = true;
        pass.clear = Color::Clear();
        break;
      case Camera::ClearMode::DepthOnly: pass.clearDepth = true; break;
      case Camera::ClearMode::None: break;
    }
    pass.viewProjection = cam.viewProjection();
    pass.lighting = LightingOf(g);
    DrawList& list = prepared.list;
    list = DrawList(cam.DrawView(glm::vec2(pass.viewport.z, pass.viewport.w)));
    if (const Sky* sky = cam.object().Get<Sky>(); sky && sky->enabled()) {
      SortKey first;
      first.parts[0] = {kLowest, kLowest, kInfinity, 0, kLowest};
      list.Begin(first);
      sky->Draw(list, cam);
    }
    Fill(g, cam, list);
    return prepared;
  }

  // Whether anything in the list draws with a mask or a depth rule (meshes follow theirs too).
  static bool NeedsDepthStencil(const DrawList& list) {
    return std::ranges::any_of(list.items(), [](const DrawList::Item& item) {
      return item.stencil != StencilMode::Off || item.depth != DepthMode::Off;
    });
  }

  void Finish(const Prepared& p) {
    const auto& target = p.camera ? p.camera->settings.target : nullptr;
    if (RenderTexture* drawnInto = target ? target.get() : output.get(); drawnInto && NeedsDepthStencil(p.list)) {
      drawnInto->NeedDepthStencil();
    }
    Submit(p.pass, p.list);
    if (!p.camera) return;
    ++stats.cameras;
    if (target) {
      target->Resolve();
      target->texture()->RefreshMipmaps();
    }
  }

  std::optional<Prepared> PrepareOverlays() {
    if (overlays.empty()) return std::nullopt;
    Prepared prepared;
    DrawList& list = prepared.list;
    const ScreenLayout& l = Screen::layout();
    DrawList::View view;
    view.viewProjection = glm::orthoLH_NO(0.0f, l.logical.x, 0.0f, l.logical.y, -1000.0f, 1000.0f);
    view.pixelSize = 1.0f / l.scale;
    list = DrawList(view);
    list.Begin(SortKey{});
    for (auto& [token, draw] : overlays) {
      try {
        draw(list);
      } catch (const std::exception& ex) {
        log::Error("drawing an overlay failed: {}", ex.what());
      }
    }
    gpu::Pass& pass = prepared.pass;
    pass.viewport = l.area;
    pass.viewProjection = view.viewProjection;
    return prepared;
  }

  // Records what the screen's picture is drawn from. False when that cannot tell whether the
  // picture changed: a camera drawing into a target, a picture that is itself a target (drawn
  // into elsewhere), or a mesh (whose vertices live in its own buffers).
  bool Record(const std::vector<Prepared>& passes, FrameRecord& out) const {
    out.Clear();
    out.Put(size);
    for (const Prepared& p : passes) {
      if (p.camera && p.camera->settings.target) return false;
      const gpu::Pass& pass = p.pass;
      out.Put(pass.framebuffer);
      out.Put(pass.viewport);
      out.Put(pass.clearColor);
      out.Put(pass.clearDepth);
      out.Put(pass.clear);
      out.Put(pass.viewProjection);
      out.Put(pass.lighting.toLight);
      out.Put(pass.lighting.light);
      out.Put(pass.lighting.shade);
      out.Put(pass.lighting.wrap);
      out.Put(p.list.items().size());
      for (const DrawList::Item& item : p.list.items()) {
        if (item.mesh >= 0) return false;
        if (item.texture && item.texture->kind() == Texture::Kind::Target) return false;
        out.Put(item.texture.get());
        out.Put(item.texture ? item.texture->revision() : 0u);
        out.Put(item.key);
        out.Put(item.stencil);
        out.Put(item.alphaCutoff);
        out.Put(item.segment);
        out.Put(item.firstVertex);
        out.Put(item.vertexCount);
        out.Put(item.depth);
        out.Put(item.depthCutoff);
      }
      out.PutAll(p.list.vertices());
    }
    return true;
  }

  // Puts the screen just drawn on the window.
  void Show() {
    if (!window) return;
    if (stats.intoWindow) {
      window->Swap();
    } else {
      window->Present(output->Resolve(), size);
    }
  }

  std::vector<Camera*> Cameras(bool screen, bool targets) {
    std::vector<Camera*> cams;
    for (Camera* c : Camera::all()) {
      if (c->settings.target ? targets : screen) cams.push_back(c);
    }
    std::stable_sort(cams.begin(), cams.end(), [](Camera* a, Camera* b) { return a->settings.depth < b->settings.depth; });
    return cams;
  }

  // Draws the cameras asked for. The screen is drawn only when something on it differs from the
  // picture the output already holds; true when it was drawn and so needs showing.
  bool Frame(bool screen, bool targets) {
    stats = {};
    if (!gpu || !Engine::Exists()) return false;
    FollowWindow();
    std::vector<Camera*> cams = Cameras(screen, targets);
    if (!screen && cams.empty()) return false;  // nothing to draw this tick: no need to walk the scenes
    Gathered g;
    Engine& e = Engine::Current();
    if (e.hasActiveScene()) g.AddScene(e.activeScene());
    g.AddScene(e.persistentScene());
    std::vector<Prepared> passes;
    for (Camera* c : cams) {
      if (auto p = PrepareCamera(g, *c)) passes.push_back(std::move(*p));
    }
    if (screen) {
      if (auto p = PrepareOverlays()) passes.push_back(std::move(*p));
      if (releaseLeaving) {
        releaseLeaving = false;
        for (const std::string& sheet : Assets().ReleaseLeavingSheets()) log::Debug("sheet {} let go", sheet);
      }
    }
    bool direct = screen && IntoWindow(passes);
    if (screen) {
      if (direct && output) DropOutput();
      uint32_t framebuffer = direct ? 0 : Output().framebuffer();
      for (Prepared& p : passes) {
        if (OnScreen(p)) p.pass.framebuffer = framebuffer;
      }
    }
    bool known = screen && Record(passes, next);
    if (known && next == shown) {
      stats.unchanged = true;
      return false;
    }
    if (screen) {
      if (direct) window->DrawInto();
      stats.intoWindow = direct;
      // The bars, and a known start for cameras that do not clear.
      gpu::Pass clear;
      clear.framebuffer = direct ? 0 : output->framebuffer();
      clear.viewport = {0, 0, size.x, size.y};
      clear.clearColor = true;
      clear.clear = Color::Black();
      gpu::Backend::Get()->Begin(clear);
    }
    for (const Prepared& p : passes) Finish(p);
    if (screen) {
      if (known) {
        shown.Swap(next);
      } else {
        shown.Clear();
      }
    }
    return screen;
  }
};

RenderSystem::RenderSystem(RenderSettings settings) : impl(std::make_unique<Impl>()) {
  impl->settings = std::move(settings);
  auto& s = impl->settings;
  if (s.assets) AssetStore::SetDefault(s.assets);
  impl->drawScreenEachTick = s.drawScreenEachTick.value_or(s.output == RenderSettings::Output::Window);
  if (s.output == RenderSettings::Output::Window) {
    impl->window = Window::Open({.title = s.title, .size = s.size, .vsync = s.vsync});
    impl->gpu = impl->window != nullptr;
  } else if (s.output == RenderSettings::Output::Offscreen) {
    impl->gpu = gpu::Acquire();
  }
  impl->SetSize(impl->window ? impl->window->drawableSize() : s.size);
}

RenderSystem::~RenderSystem() = default;

bool RenderSystem::drawing() const { return impl->gpu; }
Window* RenderSystem::window() const { return impl->window.get(); }
glm::ivec2 RenderSystem::outputSize() const { return impl->size; }
void RenderSystem::Resize(glm::ivec2 size) { impl->SetSize(size); }

void RenderSystem::SetMultisample(int samples) {
  samples = std::max(samples, 1);
  if (samples == impl->settings.multisample) return;
  impl->settings.multisample = samples;
  if (impl->gpu) impl->DropOutput();
}
const RenderSystem::Stats& RenderSystem::stats() const { return impl->stats; }

void RenderSystem::SetScreenInterval(int ticks) {
  impl->screenInterval = std::max(ticks, 1);
  // A touch after a rest is answered in the picture of the same tick.
  if (impl->screenInterval == 1) impl->sinceScreen = 0;
}
int RenderSystem::screenInterval() const { return impl->screenInterval; }

void RenderSystem::Draw() {
  bool screen = impl->drawScreenEachTick;
  if (screen && impl->sinceScreen++ % impl->screenInterval != 0) screen = false;
  if (impl->Frame(screen, true)) impl->Show();
}

void RenderSystem::SceneUnloading(Scene&) {
  if (!impl->gpu) return;
  Assets().MarkSheetsLeaving();
  impl->releaseLeaving = true;
}

void RenderSystem::Render() {
  if (impl->Frame(true, true)) impl->Show();
}

bool RenderSystem::RenderCamera(Camera& camera) {
  if (!impl->gpu || !Engine::Exists() || !camera.settings.target) return false;
  Gathered g;
  Engine& e = Engine::Current();
  if (e.hasActiveScene()) g.AddScene(e.activeScene());
  g.AddScene(e.persistentScene());
  auto prepared = impl->PrepareCamera(g, camera);
  if (!prepared) return false;
  impl->Finish(*prepared);
  return true;
}

void RenderSystem::ShowFirstPicture(std::string_view spriteName, Color background) {
  if (!impl->window) return;
  SpriteRef sprite = Assets().FindSprite(spriteName);
  if (!sprite) return;
  int token = AddOverlay([&](DrawList& list) {
    glm::vec2 screen = Screen::size();
    list.AddQuad(nullptr, {glm::vec3(0, 0, 0), glm::vec3(screen.x, 0, 0), glm::vec3(screen.x, screen.y, 0), glm::vec3(0, screen.y, 0)},
                 {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1), glm::vec2(0, 1)}, background);
    // Overlay units are logical pixels; a world unit of the sheet is its pixelsPerUnit of them.
    float unit = sprite->pixelsPerUnit / sprite->bakeScale;
    list.AddSprite(*sprite, glm::scale(glm::translate(glm::mat4(1.0f), glm::vec3(screen * 0.5f, 0.0f)), glm::vec3(unit)),
                   Color::White());
  });
  Render();
  RemoveOverlay(token);
  // Let go with the first place's first picture, unless that place shows it too.
  Assets().MarkSheetsLeaving();
  impl->releaseLeaving = true;
}

void RenderSystem::Invalidate() { impl->shown.Clear(); }

PixelImage RenderSystem::ReadPixels() {
  if (!impl->gpu) return {};
  impl->readingBack = true;
  impl->Frame(true, false);
  impl->readingBack = false;
  PixelImage image(impl->size.x, impl->size.y);
  gpu::ReadPixels(impl->output->Resolve(), impl->size.x, impl->size.y, reinterpret_cast<uint8_t*>(image.pixels().data()));
  for (Rgba8& p : image.pixels()) p.a = 255;
  return image;
}

bool RenderSystem::Screenshot(const std::filesystem::path& png) {
  PixelImage image = ReadPixels();
  if (image.empty()) return false;
  return image.SavePng(png);
}

int RenderSystem::AddOverlay(std::function<void(DrawList&)> draw) {
  int token = impl->nextOverlay++;
  impl->overlays.emplace(token, std::move(draw));
  return token;
}

void RenderSystem::RemoveOverlay(int token) { impl->overlays.erase(token); }

}  // namespace engine
