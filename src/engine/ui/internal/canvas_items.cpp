/*
 * Flattens a canvas's object tree into an ordered list, then draws that list or measures its items
 * on the screen. Gather walks the tree parent first, handing group state down and keeping a stack
 * of open masks, which it copies into each item. Draw replays the list with the stencil, while the
 * press and rectangle queries work from each item's copied masks. Items point at live components,
 * so a list is good only while those exist.
 */
#include "engine/ui/internal/canvas_items.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/pointer_events.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/internal/layout_pass.h"
#include "engine/ui/mask.h"

namespace engine {
namespace {

// Overlay canvases take presses above every other canvas, whatever their layers say.
constexpr int kOverlayBand = 1000;

struct GroupState {
  float alpha = 1.0f;
  bool blocks = true;
  bool interactable = true;
};

GroupState Apply(GroupState s, const CanvasGroup& g) {
  // A group that ignores its parents replaces the state instead of joining it. Otherwise alphas
  // multiply, so 0.5 under 0.5 gives 0.25, and a flag stays true only if every level agrees.
  if (g.ignoreParentGroups()) return {g.alpha(), g.blocksRaycasts(), g.interactable()};
  return {s.alpha * g.alpha(), s.blocks && g.blocksRaycasts(), s.interactable && g.interactable()};
}

// What the groups above an object (not on it) hand down.
GroupState StateAbove(const Object& o) {
  std::vector<const CanvasGroup*> chain;
  for (const Object* p = o.parent(); p; p = p->parent()) {
    if (auto* g = EnabledOn<CanvasGroup>(*p)) {
      chain.push_back(g);
      // This group discards whatever comes from above, so climbing further would change nothing.
      if (g->ignoreParentGroups()) break;
    }
  }
  GroupState s;
  // The chain was collected nearest first; running it backwards applies the outermost group first,
  // as Visit does on its way down.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) s = Apply(s, **it);
  return s;
}

const Component* MaskOn(const Object& o) {
  // With both kinds enabled on one object, the rectangle mask wins and the shaped one is not used.
  if (auto* m = EnabledOn<RectMask>(o)) return m;
  if (auto* m = EnabledOn<Mask>(o)) return m;
  return nullptr;
}

struct Gatherer {
  std::vector<CanvasItem> items;
  std::vector<const Component*> masks;
  int drawIndex = 0;

  // The state is passed by value, so a group affects its own object and subtree but not its
  // siblings. An object's own graphics come before its children's, which therefore draw over them.
  void Visit(const Object& o, GroupState state, bool isRoot) {
    if (!o.activeSelf()) return;
    if (!isRoot) {
      // Such a canvas is listed separately by DrawingCanvases; visiting it here as well would draw
      // it twice. The root is exempt, since it too draws on its own.
      if (auto* nested = EnabledOn<Canvas>(o); nested && nested->drawsOnItsOwn()) return;
    }
    if (auto* g = EnabledOn<CanvasGroup>(o)) state = Apply(state, *g);
    const Component* mask = MaskOn(o);
    const Mask* shaped = dynamic_cast<const Mask*>(mask);
    const Image* maskImage = shaped ? o.Get<Image>() : nullptr;
    for (const Graphic* g : o.GetAll<Graphic>()) {
      if (!g->enabled()) continue;
      CanvasItem it;
      it.graphic = g;
      it.alpha = state.alpha;
      // A mask's hidden image stays in the list, only marked invisible, because it can still take
      // presses.
      it.visible = !(g == maskImage && !shaped->showGraphic());
      it.takesPresses = g->raycastTarget() && state.blocks;
      it.interactable = state.interactable;
      it.drawIndex = drawIndex++;
      // Copied before this object's own mask is pushed, so a mask clips its children but not the
      // graphics on its own object.
      it.masks = masks;
      items.push_back(std::move(it));
    }
    if (mask) {
      CanvasItem begin;
      begin.kind = CanvasItem::Kind::MaskBegin;
      begin.mask = mask;
      // Without an enabled image the graphic stays null, and DrawMaskShape falls back to the
      // object's rectangle.
      begin.graphic = maskImage && maskImage->enabled() ? maskImage : nullptr;
      begin.masks = masks;
      items.push_back(begin);
      masks.push_back(mask);
    }
    for (size_t i = 0; i < o.childCount(); ++i) Visit(o.child(i), state, false);
    if (mask) {
      masks.pop_back();
      // The end is a copy of its beginning, so Draw clears the same shape with the same cutoff
      // that it laid.
      CanvasItem end = items[FindBegin(mask)];
      end.kind = CanvasItem::Kind::MaskEnd;
      items.push_back(end);
    }
  }

  size_t FindBegin(const Component* mask) const {
    // Searched from the back, since the matching beginning lies before the items its subtree has
    // just added.
    for (size_t i = items.size(); i-- > 0;) {
      if (items[i].kind == CanvasItem::Kind::MaskBegin && items[i].mask == mask) return i;
    }
    return 0;
  }
};

glm::vec3 At(const glm::mat4& m, glm::vec2 p) { return glm::vec3(m * glm::vec4(p, 0.0f, 1.0f)); }

// Further than any canvas reaches, in canvas pixels.
constexpr float kEverywhere = 1e6f;

void DrawMaskShape(const CanvasItem& it, DrawList& list) {
  if (it.graphic) {
    CanvasDrawing::DrawGraphic(*it.graphic, list, Color::White());
    return;
  }
  const Object& o = it.mask->object();
  Rect r = o.Get<RectTransform>() ? o.Get<RectTransform>()->rect() : Rect{};
  if (r.size.x <= 0.0f || r.size.y <= 0.0f) return;
  const glm::mat4& m = o.transform().localToWorld();
  glm::vec2 uv(0.5f);
  list.AddQuad(nullptr, {At(m, r.min), At(m, {r.max().x, r.min.y}), At(m, r.max()), At(m, {r.min.x, r.max().y})}, {uv, uv, uv, uv},
               Color::White());
}

// A quad over the whole canvas plane and beyond.
void DrawEverywhere(const Transform& root, DrawList& list) {
  const glm::mat4& m = root.localToWorld();
  glm::vec2 uv(0.5f);
  float e = kEverywhere;
  list.AddQuad(nullptr, {At(m, {-e, -e}), At(m, {e, -e}), At(m, {e, e}), At(m, {-e, e})}, {uv, uv, uv, uv}, Color::White());
}

float CutoffOf(const CanvasItem& it) {
  auto* shaped = dynamic_cast<const Mask*>(it.mask);
  return shaped ? shaped->alphaCutoff() : 0.0f;
}

bool ContainsOnScreen(const Canvas& canvas, const Component& mask, glm::vec2 screen) {
  glm::vec2 local;
  if (!canvas.ScreenToLocal(mask.object().transform(), screen, local)) return false;
  if (auto* m = dynamic_cast<const Mask*>(&mask)) {
    // A shaped mask asks its image, which may refuse points inside the rectangle; a mask without
    // one uses the plain rectangle.
    if (auto* image = m->object().Get<Image>()) return image->Contains(local);
  }
  auto* rt = mask.object().Get<RectTransform>();
  return rt && rt->rect().Contains(local);
}

Rect ScreenBox(const Canvas& canvas, const Object& o) {
  auto* rt = o.Get<RectTransform>();
  if (!rt) return {};
  // Starting from inverted infinities, the first corner sets both ends. A rotated rectangle gives
  // the upright box round its four projected corners, which is larger than the shape itself.
  glm::vec2 lo(INFINITY), hi(-INFINITY);
  for (const glm::vec3& c : rt->WorldCorners()) {
    glm::vec2 p = canvas.WorldToScreen(c);
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return {lo, hi - lo};
}

Rect Overlap(const Rect& a, const Rect& b) {
  glm::vec2 lo = glm::max(a.min, b.min), hi = glm::min(a.max(), b.max());
  // Rectangles that do not meet would give a negative size: spans 0 to 10 and 20 to 30 have a low
  // end of 20 and a high end of 10, so the size is clamped to 0.
  return {lo, glm::max(hi - lo, glm::vec2(0.0f))};
}

}  // namespace

void CanvasDrawing::DrawGraphic(const Graphic& g, DrawList& list, Color color) { g.Draw(list, color); }

std::vector<CanvasItem> CanvasDrawing::Gather(const Canvas& canvas) {
  Gatherer g;
  const Object& root = canvas.object();
  // Groups above the canvas still count, so a nested canvas that draws on its own fades with its
  // parents' groups.
  g.Visit(root, StateAbove(root), true);
  return std::move(g.items);
}

// The stencil is kept at exactly 1 over the overlap of the masks open now and 0 elsewhere: a new
// mask adds its shape, then everything takes one away; a closing mask clears its shape and the
// ones still open are laid again. The stencil's own test (at least 1) then clips to the overlap.
void CanvasDrawing::Draw(const std::vector<CanvasItem>& items, DrawList& list, StencilMode outside, const Transform& root) {
  std::vector<const CanvasItem*> open;
  for (const CanvasItem& it : items) {
    // Caught item by item, so one graphic that throws is logged and the rest of the canvas is
    // still drawn.
    try {
      switch (it.kind) {
        case CanvasItem::Kind::Graphic: {
          if (!it.visible) break;
          Color c = it.graphic->color();
          c.a *= it.alpha;
          if (c.a <= 0.0f) break;
          // With no mask open here, the caller's stencil mode applies; otherwise the graphic is
          // clipped to the overlap.
          list.SetStencil(open.empty() ? outside : StencilMode::Inside);
          list.SetGreyscale(it.graphic->greyscale());
          DrawGraphic(*it.graphic, list, c);
          break;
        }
        case CanvasItem::Kind::MaskBegin:
          list.SetGreyscale(false);
          list.SetStencil(StencilMode::AddMask, CutoffOf(it));
          DrawMaskShape(it, list);
          // Where the old overlap and the new shape meet, the count is 2 and drops to 1; where
          // only one of them lies it drops from 1 to 0. The first mask skips this, as its own
          // shape already stands at 1.
          if (!open.empty()) {
            list.SetStencil(StencilMode::RemoveMask);
            DrawEverywhere(root, list);
          }
          open.push_back(&it);
          break;
        case CanvasItem::Kind::MaskEnd:
          list.SetGreyscale(false);
          // Closed before the rebuild below, so that only the masks still open are laid again.
          if (!open.empty()) open.pop_back();
          list.SetStencil(StencilMode::RemoveMask, CutoffOf(it));
          DrawMaskShape(it, list);
          for (size_t i = 0; i < open.size(); ++i) {
            list.SetStencil(StencilMode::AddMask, CutoffOf(*open[i]));
            DrawMaskShape(*open[i], list);
            // The same steps as when a mask opens: the first shape stands alone, and each later
            // one is added and then reduced to the overlap.
            if (i > 0) {
              list.SetStencil(StencilMode::RemoveMask);
              DrawEverywhere(root, list);
            }
          }
          break;
      }
    } catch (const std::exception& e) {
      log::Error("drawing {} failed: {}", it.graphic ? it.graphic->object().path() : it.mask->object().path(), e.what());
    }
  }
  // The list is handed back in the caller's mode, so what is drawn next is not clipped by this
  // canvas's masks.
  list.SetStencil(outside);
  list.SetGreyscale(false);
}

bool CanvasDrawing::InsideMasks(const Canvas& canvas, const CanvasItem& item, glm::vec2 screen) {
  for (const Component* m : item.masks) {
    if (!ContainsOnScreen(canvas, *m, screen)) return false;
  }
  return true;
}

bool CanvasDrawing::ScreenRect(const Canvas& canvas, const CanvasItem& item, Rect& out) {
  out = ScreenBox(canvas, item.graphic->object());
  for (const Component* m : item.masks) out = Overlap(out, ScreenBox(canvas, m->object()));
  out = Overlap(out, {{0.0f, 0.0f}, Screen::size()});
  // A sliver of half a pixel or less in either direction counts as not on the screen.
  return out.size.x > 0.5f && out.size.y > 0.5f;
}

bool CanvasDrawing::PressRect(const Canvas& canvas, const CanvasItem& item, Rect& out) {
  Rect own = ScreenBox(canvas, item.graphic->object());
  // Small graphics grow to finger size about their centre. This comes before the clipping, so the
  // added area cannot reach past a mask or the edge of the screen.
  glm::vec2 size = glm::max(own.size, glm::vec2(kFingerPixels));
  out = {own.centre() - size * 0.5f, size};
  for (const Component* m : item.masks) out = Overlap(out, ScreenBox(canvas, m->object()));
  out = Overlap(out, {{0.0f, 0.0f}, Screen::size()});
  return out.size.x > 0.5f && out.size.y > 0.5f;
}

bool CanvasDrawing::SmallerThanFinger(const Canvas& canvas, const CanvasItem& item) {
  glm::vec2 size = ScreenBox(canvas, item.graphic->object()).size;
  return size.x < kFingerPixels || size.y < kFingerPixels;
}

std::vector<Canvas*> CanvasDrawing::DrawingCanvases() {
  std::vector<Canvas*> out;
  if (!Engine::Exists()) return out;
  for (Canvas* c : Canvas::Known()) {
    if (c->isActiveAndEnabled() && c->drawsOnItsOwn()) out.push_back(c);
  }
  // The sort must be stable: canvases with equal layer and order keep the order in which Known
  // lists them, that of first becoming active.
  std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
    int la = RankLayer(*a), lb = RankLayer(*b);
    if (la != lb) return la < lb;
    return a->sortingOrder() < b->sortingOrder();
  });
  return out;
}

int CanvasDrawing::RankLayer(const Canvas& canvas) {
  // The root's mode decides the band, while the canvas's own layer ranks it within: layer 3 gives
  // 1003 under an overlay root and 3 under any other. A nested canvas that overrides sorting thus
  // stays in its root's band.
  return (canvas.rootCanvas().mode() == Canvas::Mode::Overlay ? kOverlayBand : 0) + canvas.sortingLayer();
}

}  // namespace engine
