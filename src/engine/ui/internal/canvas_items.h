#pragma once
// Inside the toolkit: a canvas flattened into what it draws, in drawing order, with what each
// graphic inherits from above (group alpha and flags, the masks round it). Drawing, hit testing
// and the playtest targets all read the same list, so a press lands on what is seen on top.
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace engine {

struct CanvasItem {
  enum class Kind { Graphic, MaskBegin, MaskEnd };
  Kind kind = Kind::Graphic;
  const Graphic* graphic = nullptr;
  /// MaskBegin and MaskEnd: the RectMask or Mask.
  const Component* mask = nullptr;
  float alpha = 1.0f;
  /// Drawn (a mask's own picture may be hidden but still take presses).
  bool visible = true;
  /// Its pointer-target flag and the groups above it let it take presses.
  bool takesPresses = true;
  /// Its groups let its controls be used.
  bool interactable = true;
  int drawIndex = 0;
  /// The masks round it, outermost first.
  std::vector<const Component*> masks;
};

struct CanvasDrawing {
  /// What a canvas that draws on its own draws, nested canvases that do not included.
  static std::vector<CanvasItem> Gather(const Canvas& canvas);
  /// Adds the items to a draw list; `outside` is how unmasked items meet the stencil, `root` the
  /// transform of the canvas that draws them.
  static void Draw(const std::vector<CanvasItem>& items, DrawList& list, StencilMode outside, const Transform& root);
  /// Whether a screen point is inside every mask round an item.
  static bool InsideMasks(const Canvas& canvas, const CanvasItem& item, glm::vec2 screen);
  /// The item's rectangle on the logical screen, cut to its masks; false when nothing is left.
  static bool ScreenRect(const Canvas& canvas, const CanvasItem& item, Rect& out);
  /// Where a press reaches a control drawn by the item: its screen rectangle grown round its
  /// centre to at least a finger's size each way, then kept inside its masks and the screen.
  static bool PressRect(const Canvas& canvas, const CanvasItem& item, Rect& out);
  /// Whether the item's own rectangle is smaller than a finger either way.
  static bool SmallerThanFinger(const Canvas& canvas, const CanvasItem& item);
  /// Every canvas that draws on its own, in drawing order.
  static std::vector<Canvas*> DrawingCanvases();
  /// The first place of a canvas in the hit order: overlays above all, then the sorting layer.
  static int RankLayer(const Canvas& canvas);
  static void DrawGraphic(const Graphic& g, DrawList& list, Color color);
};

}  // namespace engine
