/*
 * Keeps an element's anchor values and answers for its rectangle. Setters store values and call
 * MarkLayoutChanged, which raises one count shared by all elements; the layout itself waits until
 * rect() asks the canvas for it. An element with no canvas, or not laid out yet, is computed on
 * the spot from its parent's rectangle, and so on up the tree.
 */
#include "engine/ui/rect_transform.h"

#include "engine/ui/canvas.h"
#include "engine/ui/internal/layout_pass.h"

namespace engine {

glm::vec2 AnchorPoint(Anchor a) {
  switch (a) {
    case Anchor::BottomLeft: return {0.0f, 0.0f};
    case Anchor::Bottom: return {0.5f, 0.0f};
    case Anchor::BottomRight: return {1.0f, 0.0f};
    case Anchor::Left: return {0.0f, 0.5f};
    case Anchor::Centre: return {0.5f, 0.5f};
    case Anchor::Right: return {1.0f, 0.5f};
    case Anchor::TopLeft: return {0.0f, 1.0f};
    case Anchor::Top: return {0.5f, 1.0f};
    case Anchor::TopRight: return {1.0f, 1.0f};
  }
  return {0.5f, 0.5f};
}

void MarkLayoutChanged() {
  // Changes made while a pass is running are not counted, so a pass that sets values does not ask
  // for another one.
  if (!LayoutPass::running) ++LayoutPass::edits;
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
  values.anchorMin = min;
  values.anchorMax = max;
  MarkLayoutChanged();
}

void RectTransform::SetPivot(glm::vec2 p) {
  values.pivot = p;
  MarkLayoutChanged();
}

void RectTransform::SetAnchoredPosition(glm::vec2 p) {
  values.anchoredPosition = p;
  MarkLayoutChanged();
}

void RectTransform::SetSizeDelta(glm::vec2 d) {
  values.sizeDelta = d;
  MarkLayoutChanged();
}

void RectTransform::Set(const Settings& s) {
  values = s;
  MarkLayoutChanged();
}

void RectTransform::Place(Anchor at, glm::vec2 offset, std::optional<glm::vec2> size) {
  glm::vec2 p = AnchorPoint(at);
  values.anchorMin = values.anchorMax = values.pivot = p;
  values.anchoredPosition = offset;
  // Without a size the old sizeDelta stays and now means the full size, even if it was a stretch
  // amount before.
  if (size) values.sizeDelta = *size;
  MarkLayoutChanged();
}

void RectTransform::CentreOn(Anchor at, glm::vec2 offset) {
  values.anchorMin = values.anchorMax = AnchorPoint(at);
  values.pivot = {0.5f, 0.5f};
  values.anchoredPosition = offset;
  MarkLayoutChanged();
}

void RectTransform::Stretch(glm::vec4 margins) {
  values.anchorMin = {0.0f, 0.0f};
  values.anchorMax = {1.0f, 1.0f};
  // Right and top are negated because offsets are measured from the anchors towards the right and
  // up. Margins of 10 give a sizeDelta of -20, so an 800 wide parent leaves 780.
  SetOffsets({margins.x, margins.y}, {-margins.z, -margins.w});
}

void RectTransform::StretchWidth(Anchor at, float height, glm::vec2 offset, float inset) {
  float y = AnchorPoint(at).y;
  values.anchorMin = {0.0f, y};
  values.anchorMax = {1.0f, y};
  values.pivot = {0.5f, y};
  // The inset comes off both sides: 20 gives -40, which is 960 wide in a parent of 1000.
  values.sizeDelta = {-2.0f * inset, height};
  values.anchoredPosition = offset;
  MarkLayoutChanged();
}

void RectTransform::SetOffsets(glm::vec2 min, glm::vec2 max) {
  values.sizeDelta = max - min;
  // The inverse of offsetMin() and offsetMax(): offsets 10 and 110 with a pivot of 0.5 give size
  // 100 and position 60.
  values.anchoredPosition = min + values.pivot * values.sizeDelta;
  MarkLayoutChanged();
}

void RectTransform::SetSize(glm::vec2 size) {
  Rect parent;
  if (Object* p = object().parent()) {
    if (auto* prt = p->Get<RectTransform>()) parent = prt->rect();
  }
  // Takes off what the anchors already span: 300 wide with anchors 0 to 1 in a parent of 1000
  // gives -700. The element still stretches if the parent changes later. A parent without a
  // RectTransform counts as zero size.
  values.sizeDelta = size - (values.anchorMax - values.anchorMin) * parent.size;
  MarkLayoutChanged();
}

Rect RectTransform::rect() const {
  if (Canvas* c = canvas()) {
    c->EnsureLayout();
    if (hasLayout) return laidOut;
  }
  // Outside any canvas, or never laid out (inactive so far): from the parent as it is now.
  Rect parent;
  if (Object* p = object().parent()) {
    if (auto* prt = p->Get<RectTransform>()) parent = prt->rect();
  }
  return LayoutPass::Compute(values, parent);
}

std::array<glm::vec3, 4> RectTransform::WorldCorners() const {
  // Asked for before the corners are transformed, because a pending layout may still move this
  // object.
  Rect r = rect();
  const Transform& t = transform();
  return {t.TransformPoint({r.min, 0.0f}), t.TransformPoint({r.max().x, r.min.y, 0.0f}), t.TransformPoint({r.max(), 0.0f}),
          t.TransformPoint({r.min.x, r.max().y, 0.0f})};
}

Canvas* RectTransform::canvas() const {
  for (const Object* o = &object(); o; o = o->parent()) {
    // The search starts at the element's own object, and the nearest canvas that EnabledOn returns
    // wins.
    if (auto* c = EnabledOn<Canvas>(*o)) return c;
  }
  return nullptr;
}

void RectTransform::OnActivated() { MarkLayoutChanged(); }
void RectTransform::OnDeactivated() { MarkLayoutChanged(); }
void RectTransform::OnParentChanged() {
  writtenPosition.reset();
  MarkLayoutChanged();
}

}  // namespace engine
