/*
 * Computes points on interface rectangles and moves, re-anchors or re-pivots the rectangles by
 * them. Presets become shares from 0 to 1 first, so the preset overloads end in the same code as
 * the point ones. Readers take the laid-out rectangle in its own space and turn it into world
 * space on request. Changes of place go through one helper that writes both the layout's anchored
 * position and the transform, which must agree or the next layout pass would undo the move.
 */
#include "foundation/ui/rect_preset_apply_utils.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/ui/rect_transform.h"

namespace foundation {
namespace {

using engine::RectTransform;

// The point is taken at depth 0 of the rectangle's own space, and a world result loses its z.
glm::vec2 Point(const RectTransform& rect, glm::vec2 local, bool world) {
  if (!world) return local;
  return glm::vec2(rect.transform().TransformPoint({local, 0.0f}));
}

/// Moves the rectangle's pivot to a point of its parent's space, keeping the layout in step.
void MoveLocal(RectTransform& rect, glm::vec3 to) {
  rect.rect();  // laid out first, so the transform is where the layout put it
  glm::vec3 from = rect.transform().localPosition();
  // The step in the parent's space is added to the anchored position: from (10, 0) to (30, 5) adds
  // (20, 5). The depth has no place there, so the transform alone carries it.
  rect.SetAnchoredPosition(rect.anchoredPosition() + glm::vec2(to - from));
  rect.transform().SetLocalPosition(to);
}

}  // namespace

glm::vec2 RectPresetApplyUtils::ToViewportCoords(TextAnchor preset) {
  switch (preset) {
    case TextAnchor::UpperLeft: return {left, upper};
    case TextAnchor::UpperCenter: return {center, upper};
    case TextAnchor::UpperRight: return {right, upper};
    case TextAnchor::MiddleLeft: return {left, middle};
    case TextAnchor::MiddleCenter: return {center, middle};
    case TextAnchor::MiddleRight: return {right, middle};
    case TextAnchor::LowerLeft: return {left, lower};
    case TextAnchor::LowerCenter: return {center, lower};
    case TextAnchor::LowerRight: return {right, lower};
  }
  // Reached only by a number cast to the enum from outside 0 to 8.
  throw std::invalid_argument(fmt::format("Didn't account for {}", static_cast<int>(preset)));
}

void RectPresetApplyUtils::SetPivot(RectTransform& rect, glm::vec2 pivot) {
  glm::vec2 size = rect.rect().size;
  glm::vec2 old = rect.pivot();
  // For a 200 by 100 rectangle, unscaled and unturned, going from pivot (0.5, 0.5) to (0, 0) gives
  // a shift of (100, 50). The pivot's position then drops by 100 and 50, which is where the
  // lower-left corner already was.
  glm::vec2 shift = size * (old - pivot);
  glm::vec3 local = rect.transform().localPosition();
  rect.SetPivot(pivot);
  MoveLocal(rect, {local.x - shift.x, local.y - shift.y, local.z});
}

void RectPresetApplyUtils::SetPivot(RectTransform& rect, TextAnchor preset) { SetPivot(rect, ToViewportCoords(preset)); }

void RectPresetApplyUtils::SetAnchors(RectTransform& rect, glm::vec2 anchorMin, glm::vec2 anchorMax) {
  // Read before the anchors change, since the size may follow from them.
  glm::vec2 size = rect.rect().size;
  rect.SetAnchors(anchorMin, anchorMax);
  // With both anchors on one point the size delta is the size itself, so a 200 by 100 rectangle
  // gets (200, 100). The callers in this file all pass one point twice.
  rect.SetSizeDelta(size);
}

void RectPresetApplyUtils::AnchorToPoint(RectTransform& rect, glm::vec2 point) { SetAnchors(rect, point, point); }

void RectPresetApplyUtils::AnchorAndPivotToPoint(RectTransform& rect, glm::vec2 point) {
  SetAnchors(rect, point, point);
  SetPivot(rect, point);
}

float RectPresetApplyUtils::LeftEdgeX(const RectTransform& rect, bool world) {
  // The edge is sampled where it crosses local y 0. On a turned rectangle the world x therefore
  // belongs to that point, not to the whole edge; the other three edge readers work the same way.
  return Point(rect, {rect.rect().min.x, 0.0f}, world).x;
}

float RectPresetApplyUtils::RightEdgeX(const RectTransform& rect, bool world) {
  return Point(rect, {rect.rect().max().x, 0.0f}, world).x;
}

float RectPresetApplyUtils::LowerEdgeY(const RectTransform& rect, bool world) {
  return Point(rect, {0.0f, rect.rect().min.y}, world).y;
}

float RectPresetApplyUtils::UpperEdgeY(const RectTransform& rect, bool world) {
  return Point(rect, {0.0f, rect.rect().max().y}, world).y;
}

glm::vec2 RectPresetApplyUtils::LowerLeftCorner(const RectTransform& rect, bool world) {
  return Point(rect, rect.rect().min, world);
}

glm::vec2 RectPresetApplyUtils::LowerRightCorner(const RectTransform& rect, bool world) {
  engine::Rect r = rect.rect();
  return Point(rect, {r.max().x, r.min.y}, world);
}

glm::vec2 RectPresetApplyUtils::UpperRightCorner(const RectTransform& rect, bool world) {
  return Point(rect, rect.rect().max(), world);
}

glm::vec2 RectPresetApplyUtils::UpperLeftCorner(const RectTransform& rect, bool world) {
  engine::Rect r = rect.rect();
  return Point(rect, {r.min.x, r.max().y}, world);
}

glm::vec2 RectPresetApplyUtils::Center(const RectTransform& rect, bool world) { return Point(rect, rect.rect().centre(), world); }

float RectPresetApplyUtils::Width(const RectTransform& rect) { return rect.rect().size.x; }

float RectPresetApplyUtils::Height(const RectTransform& rect) { return rect.rect().size.y; }

glm::vec2 RectPresetApplyUtils::GetPositionOnRect(const RectTransform& rect, glm::vec2 anchorPos, bool world) {
  // At width 200 and height 100, shares (0.25, 0.5) lie 50 right of and 50 above the lower-left
  // corner. Shares outside 0 to 1 give points outside the rectangle.
  return LowerLeftCorner(rect, world) + glm::vec2(Width(rect) * anchorPos.x, Height(rect) * anchorPos.y);
}

void RectPresetApplyUtils::PositionRelativeToParent(RectTransform& rect, glm::vec2 anchorPos) {
  engine::Object* parentObject = rect.object().parent();
  RectTransform* parent = parentObject ? parentObject->Get<RectTransform>() : nullptr;
  if (!parent) throw std::invalid_argument(fmt::format("{} needs to have a parent to be positioned relative to it.", rect.name()));
  glm::vec2 target = GetPositionOnRect(*parent, anchorPos, true);
  glm::vec2 pivot = rect.pivot();
  // Finds where the pivot must go so that the chosen point meets the target. With target (400,
  // 300), size 100 by 50, point (1, 1) and pivot (0.5, 0.5), the pivot goes to (350, 275).
  glm::vec3 world{target.x - Width(rect) * (anchorPos.x - pivot.x), target.y - Height(rect) * (anchorPos.y - pivot.y), 0.0f};
  // MoveLocal works in the parent's space, hence the conversion. The point was built at world
  // depth 0, so the rectangle's earlier depth is not kept.
  MoveLocal(rect, parentObject->transform().InverseTransformPoint(world));
}

void RectPresetApplyUtils::PositionRelativeToParent(RectTransform& rect, TextAnchor preset) {
  PositionRelativeToParent(rect, ToViewportCoords(preset));
}

void RectPresetApplyUtils::ApplyAnchorPreset(RectTransform& rect, TextAnchor presetToApply, bool alsoSetPivot, bool alsoSetPosition) {
  glm::vec2 p = ToViewportCoords(presetToApply);
  SetAnchors(rect, p, p);
  if (alsoSetPivot) SetPivot(rect, p);
  // Placed last, from the pivot then in force. If the pivot was just set to the same point, the
  // offset is zero and the pivot lands right on the parent's point.
  if (alsoSetPosition) PositionRelativeToParent(rect, p);
}

void RectPresetApplyUtils::ApplyAnchorPresetRecursively(RectTransform& rect, TextAnchor presetToApply, bool alsoSetPivot,
                                                       bool alsoSetPosition) {
  // The parent goes before its children, so each child is placed against a parent that has already
  // moved.
  ApplyAnchorPreset(rect, presetToApply, alsoSetPivot, alsoSetPosition);
  for (size_t i = 0; i < rect.object().childCount(); ++i) {
    engine::Object& child = rect.object().child(i);
    auto* childRect = child.Get<RectTransform>();
    // The throw comes midway through the walk: rectangles already visited keep their new
    // placement.
    if (!childRect) throw std::invalid_argument(fmt::format("{} is not an interface rectangle", child.name()));
    ApplyAnchorPresetRecursively(*childRect, presetToApply, alsoSetPivot, alsoSetPosition);
  }
}

}  // namespace foundation
