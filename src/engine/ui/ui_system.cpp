#include "engine/ui/ui_system.h"

#include "engine/input/input_system.h"
#include "engine/input/pointer_events.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_system.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/internal/canvas_items.h"

namespace engine {
namespace {

bool TakesPress(Component& c) {
  return dynamic_cast<PointerDownHandler*>(&c) || dynamic_cast<PointerUpHandler*>(&c) ||
         dynamic_cast<PointerClickHandler*>(&c);
}

/// Whether the graphic's own object answers a press: a control, not a picture or a backdrop.
bool Answers(const Object& o) {
  for (Component* c : o.GetAll<Component>()) {
    if (c->enabled() && TakesPress(*c)) return true;
  }
  return false;
}

// The canvas graphics under a point, for the input system.
class InterfaceHits : public HitProvider {
 public:
  void Raycast(const PointerQuery& q, std::vector<PointerHit>& hits) override {
    for (Canvas* canvas : CanvasDrawing::DrawingCanvases()) {
      canvas->EnsureLayout();
      int layer = CanvasDrawing::RankLayer(*canvas);
      for (const CanvasItem& it : CanvasDrawing::Gather(*canvas)) {
        if (it.kind != CanvasItem::Kind::Graphic || !it.takesPresses) continue;
        const Graphic& g = *it.graphic;
        glm::vec2 local{0.0f};
        bool mapped = canvas->ScreenToLocal(g.transform(), q.screen, local);
        bool on = mapped && g.Contains(local);
        // A control drawn smaller than a finger still takes the press round its picture.
        if (!on && Answers(g.object()) && CanvasDrawing::SmallerThanFinger(*canvas, it)) {
          Rect area;
          on = CanvasDrawing::PressRect(*canvas, it, area) && area.Contains(q.screen);
        }
        if (!on || !CanvasDrawing::InsideMasks(*canvas, it, q.screen)) continue;
        PointerHit h;
        h.object = const_cast<Object&>(g.object());
        h.source = const_cast<Graphic&>(g);
        h.kind = HitKind::Interface;
        h.rank = PointerHit::InterfaceRank(layer, canvas->sortingOrder(), it.drawIndex);
        h.worldPosition = g.transform().TransformPoint({local, 0.0f});
        if (Camera* cam = canvas->eventCamera()) h.distance = glm::distance(cam->transform().position(), h.worldPosition);
        hits.push_back(h);
      }
    }
  }

  // Controls a press can reach: graphics that take presses (a clear hotspot too) on objects that
  // answer them and can be used now, on the screen and inside their masks at least in part.
  void Targets(std::vector<TargetBounds>& targets) override {
    for (Canvas* canvas : CanvasDrawing::DrawingCanvases()) {
      canvas->EnsureLayout();
      for (const CanvasItem& it : CanvasDrawing::Gather(*canvas)) {
        if (it.kind != CanvasItem::Kind::Graphic || !it.takesPresses || !it.interactable) continue;
        Object& o = const_cast<Object&>(it.graphic->object());
        if (!Answers(o) || !IsInteractable(o)) continue;
        Rect r;
        if (!CanvasDrawing::PressRect(*canvas, it, r)) continue;
        targets.push_back({o, HitKind::Interface, r.centre(), r.size});
      }
    }
  }
};

void DrawOverlayCanvases(DrawList& list) {
  uint32_t sequence = 0;
  for (Canvas* canvas : CanvasDrawing::DrawingCanvases()) {
    if (canvas->rootCanvas().mode() != Canvas::Mode::Overlay) continue;
    canvas->EnsureLayout();
    SortKey key;
    key.parts[0] = {canvas->sortingLayer(), canvas->sortingOrder(), 0.0f, sequence++};
    list.Begin(key);
    CanvasDrawing::Draw(CanvasDrawing::Gather(*canvas), list, StencilMode::Off, canvas->rootCanvas().transform());
  }
}

}  // namespace

UiSystem::UiSystem() { Hook(); }

void UiSystem::Hook() {
  if (!Engine::Exists()) return;
  Engine& e = Engine::Current();
  if (!drawing) {
    if (auto* render = e.system<RenderSystem>()) {
      render->AddOverlay(&DrawOverlayCanvases);
      drawing = true;
    }
  }
  if (!pressing) {
    if (auto* input = e.system<InputSystem>()) {
      input->AddProvider<InterfaceHits>();
      pressing = true;
    }
  }
}

void UiSystem::RebuildAllLayouts() {
  for (Canvas* c : CanvasDrawing::DrawingCanvases()) {
    if (!c->parentCanvas()) c->RebuildLayout();
  }
}

}  // namespace engine
