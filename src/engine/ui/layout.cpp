/*
 * Places the rectangles of a canvas from the root down, and holds the row, grid and aspect rules
 * the pass consults. The anchors, pivot, sizeDelta and anchoredPosition in a rectangle's values
 * are inputs; laidOut and the transform's position are worked out from them and the parent's
 * laidOut. Groups and fitters act by rewriting those values before they are read. Measuring runs
 * the other way: Items and PreferredOf ask the children what they want before a fitting parent is
 * sized. Y grows upwards, and each laidOut is relative to its own pivot.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/internal/layout_pass.h"

namespace engine {
namespace {

// The bottom padding moves min while the top padding only takes height. Padding larger than the
// rectangle leaves a size of zero, not a negative one.
Rect Inner(const Rect& own, const Padding& p) {
  return {own.min + glm::vec2(p.left, p.bottom), glm::max(own.size - glm::vec2(p.left + p.right, p.top + p.bottom), glm::vec2(0.0f))};
}

}  // namespace

uint64_t LayoutPass::edits = 0;
bool LayoutPass::running = false;

// The pass.

Rect LayoutPass::Compute(const RectTransform::Settings& s, const Rect& parent) {
  // The result is relative to the pivot, which sits at 0. A parent 200 wide with anchors 0 and 1
  // and a sizeDelta of -20 gives a width of 180, and a pivot of 0.5 puts min at -90. With equal
  // anchors the span is zero and sizeDelta is the size itself.
  glm::vec2 span = parent.size * (s.anchorMax - s.anchorMin);
  glm::vec2 size = span + s.sizeDelta;
  return {-s.pivot * size, size};
}

glm::vec2 LayoutPass::PivotPosition(const RectTransform::Settings& s, const Rect& parent) {
  glm::vec2 lo = parent.min + parent.size * s.anchorMin;
  glm::vec2 hi = parent.min + parent.size * s.anchorMax;
  return lo + (hi - lo) * s.pivot + s.anchoredPosition;
}

void LayoutPass::Run(Canvas& canvas) {
  running = true;
  try {
    Object& o = canvas.object();
    RectTransform* rt = o.Get<RectTransform>();
    if (!rt) rt = &o.Add<RectTransform>();
    if (auto root = canvas.PlaceRoot()) {
      rt->values.pivot = {0.5f, 0.5f};
      rt->laidOut = *root;
    } else {
      rt->laidOut = Compute(rt->values, Rect{});
    }
    rt->hasLayout = true;
    if (auto* g = EnabledOn<LayoutGroup>(o)) ArrangeGroup(*g, *rt);
    ArrangeChildren(o, rt->laidOut);
  } catch (...) {
    // Cleared on a throw too, or later writes would still pass for the pass's own.
    running = false;
    throw;
  }
  running = false;
}

void LayoutPass::ArrangeChildren(Object& o, const Rect& rect) {
  for (size_t i = 0; i < o.childCount(); ++i) ArrangeObject(o.child(i), rect);
}

void LayoutPass::ArrangeObject(Object& o, const Rect& parent) {
  if (!o.activeSelf()) return;
  RectTransform* rt = EnabledOn<RectTransform>(o);
  if (!rt) {
    // A plain object passes its parent's rectangle on.
    ArrangeChildren(o, parent);
    return;
  }
  // The order matters: fitters rewrite the values, Place turns them into laidOut, the group reads
  // laidOut to write its children's values, and the children are then placed from those.
  ApplyFitters(*rt, parent);
  Place(*rt, parent);
  if (auto* g = EnabledOn<LayoutGroup>(o)) ArrangeGroup(*g, *rt);
  ArrangeChildren(o, rt->laidOut);
}

void LayoutPass::Place(RectTransform& rt, const Rect& parent) {
  rt.laidOut = Compute(rt.values, parent);
  rt.hasLayout = true;
  glm::vec2 at = PivotPosition(rt.values, parent);
  // Written only when the layout moves it, so a tween on the transform runs while nothing changes.
  if (!rt.writtenPosition || *rt.writtenPosition != at) {
    Transform& t = rt.transform();
    t.SetLocalPosition({at, t.localPosition().z});
    rt.writtenPosition = at;
  }
}

void LayoutPass::ApplyFitters(RectTransform& rt, const Rect& parent) {
  Object& o = rt.object();
  RectTransform::Settings& s = rt.values;
  glm::vec2 span = parent.size * (s.anchorMax - s.anchorMin);
  if (auto* g = EnabledOn<LayoutGroup>(o)) {
    glm::bvec2 fits = g->Fits();
    if (fits.x || fits.y) {
      glm::vec2 want = g->Preferred(Items(o));
      // Compute adds sizeDelta to the anchor span, so the span is taken off here: for 300 wanted
      // over a span of 200 it stores 100.
      if (fits.x) s.sizeDelta.x = want.x - span.x;
      if (fits.y) s.sizeDelta.y = want.y - span.y;
    }
  }
  if (auto* f = EnabledOn<AspectFitter>(o)) {
    float ratio = f->ratio();
    if (ratio <= 0.0f) return;
    glm::vec2 size = span + s.sizeDelta;
    switch (f->settings().mode) {
      case AspectFitter::Mode::WidthControlsHeight:
        s.sizeDelta.y = size.x / ratio - span.y;
        break;
      case AspectFitter::Mode::HeightControlsWidth:
        s.sizeDelta.x = size.y * ratio - span.x;
        break;
      case AspectFitter::Mode::FitInParent:
      case AspectFitter::Mode::EnvelopeParent: {
        bool envelope = f->settings().mode == AspectFitter::Mode::EnvelopeParent;
        glm::vec2 byWidth{parent.size.x, parent.size.x / ratio};
        glm::vec2 byHeight{parent.size.y * ratio, parent.size.y};
        bool widthFits = byWidth.y <= parent.size.y;
        // In a parent of 200 by 100 with ratio 1, byWidth is 200 by 200 and byHeight 100 by 100.
        // The width does not fit, so fitting takes byHeight and enveloping takes byWidth.
        glm::vec2 fitted = (widthFits != envelope) ? byWidth : byHeight;
        s.anchorMin = {0.0f, 0.0f};
        s.anchorMax = {1.0f, 1.0f};
        s.anchoredPosition = {0.0f, 0.0f};
        // With the anchors spanning the parent and no offset, the pivot shares out the difference:
        // 0.5 centres the rectangle.
        s.sizeDelta = fitted - parent.size;
        break;
      }
    }
  }
}

// Measuring and arranging both use this list, so skipped children take no room and cells match
// items by index. An active child left out by ignoreLayout keeps its own anchors and is still
// placed by ArrangeChildren.
std::vector<LayoutGroup::Item> LayoutPass::Items(Object& o) {
  std::vector<LayoutGroup::Item> items;
  for (size_t i = 0; i < o.childCount(); ++i) {
    Object& c = o.child(i);
    if (!c.activeSelf()) continue;
    RectTransform* rt = EnabledOn<RectTransform>(c);
    if (!rt) continue;
    LayoutElement* e = EnabledOn<LayoutElement>(c);
    if (e && e->settings().ignoreLayout) continue;
    LayoutGroup::Item item;
    item.rect = rt;
    item.preferred = PreferredOf(*rt);
    if (e) item.flexible = {e->settings().flexibleWidth, e->settings().flexibleHeight};
    items.push_back(item);
  }
  return items;
}

// Calls itself through Items, so nested groups that fit their content are measured from the inside
// out. Later sources override earlier ones: the rectangle's own size, the fitted group content,
// then the element's preferred size, where a negative value means unset.
glm::vec2 LayoutPass::PreferredOf(RectTransform& rt) {
  Object& o = rt.object();
  const RectTransform::Settings& s = rt.values;
  glm::vec2 own;
  for (int axis = 0; axis < 2; ++axis) {
    // A stretched axis has no size of its own, so the last laid-out size is used, or 0 before the
    // first pass.
    own[axis] = s.anchorMin[axis] == s.anchorMax[axis] ? s.sizeDelta[axis] : (rt.hasLayout ? rt.laidOut.size[axis] : 0.0f);
  }
  if (auto* g = EnabledOn<LayoutGroup>(o)) {
    glm::bvec2 fits = g->Fits();
    if (fits.x || fits.y) {
      glm::vec2 want = g->Preferred(Items(o));
      if (fits.x) own.x = want.x;
      if (fits.y) own.y = want.y;
    }
  }
  if (auto* e = EnabledOn<LayoutElement>(o)) {
    if (e->settings().preferredWidth >= 0.0f) own.x = e->settings().preferredWidth;
    if (e->settings().preferredHeight >= 0.0f) own.y = e->settings().preferredHeight;
  }
  return own;
}

void LayoutPass::ArrangeGroup(LayoutGroup& group, RectTransform& own) {
  std::vector<LayoutGroup::Item> items = Items(group.object());
  std::vector<Rect> cells;
  group.Place(own.laidOut, items, cells);
  for (size_t i = 0; i < items.size() && i < cells.size(); ++i) {
    RectTransform::Settings& s = items[i].rect->values;
    s.anchorMin = s.anchorMax = {0.0f, 0.0f};
    s.sizeDelta = cells[i].size;
    // Cells are in the group's own space and the anchors now sit at its lower left corner, so its
    // min is taken off. With min at -100, a cell at -90 that is 40 wide and a pivot of 0.5 give
    // -90 + 20 + 100 = 30, which PivotPosition turns back into -70, the cell's middle.
    s.anchoredPosition = cells[i].min + s.pivot * cells[i].size - own.laidOut.min;
  }
}

// Layout elements and groups.

void LayoutElement::Set(Settings s) {
  config = s;
  MarkLayoutChanged();
}

// Climbs to the nearest enabled canvas and lays out that canvas's whole root, not just this group;
// outside a canvas it does nothing.
void LayoutGroup::RebuildNow() {
  for (const Object* o = &object(); o; o = o->parent()) {
    if (auto* c = EnabledOn<Canvas>(*o)) {
      const_cast<Canvas&>(c->rootCanvas()).RebuildLayout();
      return;
    }
  }
}

void RowLayout::Set(Settings s) {
  config = s;
  MarkLayoutChanged();
}

glm::vec2 RowLayout::Preferred(const std::vector<Item>& items) const {
  int along = axis, across = 1 - axis;
  glm::vec2 out{0.0f};
  for (const Item& it : items) {
    out[along] += it.preferred[along];
    out[across] = std::max(out[across], it.preferred[across]);
  }
  if (!items.empty()) out[along] += config.spacing * static_cast<float>(items.size() - 1);
  out += glm::vec2(config.padding.left + config.padding.right, config.padding.top + config.padding.bottom);
  return out;
}

void RowLayout::Place(const Rect& own, const std::vector<Item>& items, std::vector<Rect>& out) const {
  out.clear();
  if (items.empty()) return;
  const int along = axis, across = 1 - axis;
  const Rect inner = Inner(own, config.padding);
  const glm::vec2 align = AnchorPoint(config.childAlignment);
  const bool control[2] = {config.controlChildWidth, config.controlChildHeight};
  const bool expand[2] = {config.expandWidth, config.expandHeight};
  const size_t n = items.size();

  std::vector<float> cell(n);
  float total = config.spacing * static_cast<float>(n - 1), flexible = 0.0f;
  for (size_t i = 0; i < n; ++i) {
    cell[i] = items[i].preferred[along];
    total += cell[i];
    flexible += items[i].flexible[along];
  }
  float extra = inner.size[along] - total;
  // Spare room goes out by flexible weight, or evenly when the weights add up to nothing. With 200
  // inside, items of 40 and 60 and spacing 10, 90 is left: weights 1 and 2 give cells of 70 and
  // 120. When room is short nothing shrinks, and the cells run past the edge.
  if (extra > 0.0f && expand[along]) {
    for (size_t i = 0; i < n; ++i) {
      float share = flexible > 0.0f ? items[i].flexible[along] / flexible : 1.0f / static_cast<float>(n);
      cell[i] += extra * share;
    }
    total = inner.size[along];
  }
  // Rows run left to right, columns top to bottom; the alignment places the whole run.
  float leftover = std::max(inner.size[along] - total, 0.0f);
  // An overflowing run has no leftover, so it starts at the left or top edge whatever the
  // alignment.
  float pos = along == 0 ? inner.min.x + leftover * align.x : inner.max().y - leftover * (1.0f - align.y);
  for (size_t i = 0; i < n; ++i) {
    glm::vec2 size;
    size[along] = control[along] ? cell[i] : items[i].preferred[along];
    size[across] = control[across] && expand[across] ? inner.size[across] : items[i].preferred[across];
    Rect r;
    r.size = size;
    if (along == 0) {
      r.min.x = pos + (cell[i] - size.x) * align.x;
      pos += cell[i] + config.spacing;
    } else {
      r.min.y = pos - cell[i] + (cell[i] - size.y) * align.y;
      pos -= cell[i] + config.spacing;
    }
    r.min[across] = inner.min[across] + (inner.size[across] - size[across]) * align[across];
    out.push_back(r);
  }
}

void GridLayout::Set(Settings s) {
  config = s;
  MarkLayoutChanged();
}

bool GridLayout::FillsByColumn() const {
  if (config.order == Order::Default) return config.constraint == Constraint::FixedRows;
  return config.order == Order::ColumnByColumn;
}

glm::ivec2 GridLayout::Shape(int children, glm::vec2 inner) const {
  int n = std::max(children, 1);
  int count = std::max(config.count, 1);
  glm::vec2 stride = config.cellSize + config.spacing;
  switch (config.constraint) {
    case Constraint::FixedColumns: return {count, (n + count - 1) / count};
    case Constraint::FixedRows: return {(n + count - 1) / count, count};
    case Constraint::Flexible: break;
  }
  // Each column but the last needs a gap, hence the extra spacing: 320 wide with cells of 100 and
  // gaps of 10 gives 330 / 110 = 3. The small margin keeps rounding from losing the last column.
  int columns = stride.x > 0.0f ? static_cast<int>(std::floor((inner.x + config.spacing.x + 1e-3f) / stride.x)) : n;
  columns = std::clamp(columns, 1, n);
  return {columns, (n + columns - 1) / columns};
}

glm::vec2 GridLayout::Preferred(const std::vector<Item>& items) const {
  int n = static_cast<int>(items.size());
  glm::ivec2 shape;
  if (config.constraint == Constraint::Flexible) {
    // A flexible grid has no width to fill while it is being measured, so it asks for a nearly
    // square block: five children give 3 columns and 2 rows.
    int columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n)))));
    shape = {columns, (std::max(n, 1) + columns - 1) / columns};
  } else {
    shape = Shape(n, {0.0f, 0.0f});
  }
  glm::vec2 block = glm::vec2(shape) * config.cellSize + glm::vec2(shape - 1) * config.spacing;
  if (n == 0) block = glm::vec2(0.0f);
  return block + glm::vec2(config.padding.left + config.padding.right, config.padding.top + config.padding.bottom);
}

void GridLayout::Place(const Rect& own, const std::vector<Item>& items, std::vector<Rect>& out) const {
  out.clear();
  if (items.empty()) return;
  const Rect inner = Inner(own, config.padding);
  const int n = static_cast<int>(items.size());
  const glm::ivec2 shape = Shape(n, inner.size);
  const glm::vec2 stride = config.cellSize + config.spacing;
  const glm::vec2 block = glm::vec2(shape) * config.cellSize + glm::vec2(shape - 1) * config.spacing;
  const glm::vec2 align = AnchorPoint(config.childAlignment);
  // Each cell's corner is worked out from its column and row alone, never accumulated, so cells
  // of one column share their x and cells of one row their y to the last bit.
  const float left = inner.min.x + (inner.size.x - block.x) * align.x;
  const float top = inner.max().y - (inner.size.y - block.y) * (1.0f - align.y);
  const bool byColumn = FillsByColumn();
  for (int i = 0; i < n; ++i) {
    // With five children in 3 columns and 2 rows, index 4 lands in column 1, row 1 when filling by
    // rows, and in column 2, row 0 when filling by columns.
    int column = byColumn ? i / shape.y : i % shape.x;
    int row = byColumn ? i % shape.y : i / shape.x;
    Rect r;
    r.size = config.cellSize;
    r.min.x = left + static_cast<float>(column) * stride.x;
    r.min.y = top - static_cast<float>(row) * stride.y - config.cellSize.y;
    out.push_back(r);
  }
}

void AspectFitter::Set(Settings s) {
  config = s;
  MarkLayoutChanged();
}

float AspectFitter::ratio() const {
  // A ratio set by hand wins over the picture's. Zero means unknown, and ApplyFitters then leaves
  // the size alone.
  if (config.ratio > 0.0f) return config.ratio;
  if (auto* image = Get<Image>()) {
    glm::vec2 size = image->NativeSize();
    if (size.x > 0.0f && size.y > 0.0f) return size.x / size.y;
  }
  return 0.0f;
}

}  // namespace engine
