#pragma once
// Inside the toolkit: the layout pass that places every rectangle of a canvas, top down.
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"

namespace engine {

struct LayoutPass {
  /// Grows with every change that can move a rectangle.
  static uint64_t edits;
  /// True while a pass runs: its own writes are no changes.
  static bool running;

  static void Run(Canvas& canvas);
  /// The rectangle of these values in a parent's rectangle, round its own pivot.
  static Rect Compute(const RectTransform::Settings& s, const Rect& parent);
  /// Where the pivot lands in the parent's space.
  static glm::vec2 PivotPosition(const RectTransform::Settings& s, const Rect& parent);

 private:
  static void ArrangeObject(Object& o, const Rect& parent);
  static void ArrangeChildren(Object& o, const Rect& rect);
  static void ArrangeGroup(LayoutGroup& group, RectTransform& own);
  static void ApplyFitters(RectTransform& rt, const Rect& parent);
  static std::vector<LayoutGroup::Item> Items(Object& o);
  static glm::vec2 PreferredOf(RectTransform& rt);
  static void Place(RectTransform& rt, const Rect& parent);
};

/// The enabled component of a type on an object, or null.
template <class T>
T* EnabledOn(const Object& o) {
  for (T* c : o.GetAll<T>()) {
    if (c->enabled()) return c;
  }
  return nullptr;
}

}  // namespace engine
