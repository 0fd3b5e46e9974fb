#pragma once
// Ready-made placements of interface rectangles: the nine anchor presets (the corners, the edges'
// middles and the centre), moving a pivot without moving the rectangle, changing anchors while
// keeping the size, the rectangle's edges, corners and centre, and placing a rectangle at a point
// of its parent. A stage bar's end gift is moved with these.
//
// Misuse is the caller's to hear: a preset that is not one of the nine, or placing a rectangle
// relative to a parent that is not a rectangle, throws std::invalid_argument.
#include <glm/glm.hpp>

namespace engine {
class RectTransform;
}

namespace foundation {

/// Where a text or a rectangle hangs, top row first.
enum class TextAnchor {
  UpperLeft = 0, UpperCenter = 1, UpperRight = 2,
  MiddleLeft = 3, MiddleCenter = 4, MiddleRight = 5,
  LowerLeft = 6, LowerCenter = 7, LowerRight = 8,
};

class RectPresetApplyUtils {
 public:
  static constexpr float upper = 1.0f;
  static constexpr float middle = 0.5f;
  static constexpr float lower = 0.0f;
  static constexpr float right = 1.0f;
  static constexpr float center = 0.5f;
  static constexpr float left = 0.0f;

  /// The preset's point as shares of a rectangle, (0, 0) its lower left.
  static glm::vec2 ToViewportCoords(TextAnchor preset);

  /// Moves the pivot; the rectangle stays where it is on the screen.
  static void SetPivot(engine::RectTransform& rect, glm::vec2 pivot);
  static void SetPivot(engine::RectTransform& rect, TextAnchor preset);
  /// Both anchors; the rectangle keeps its size.
  static void SetAnchors(engine::RectTransform& rect, glm::vec2 anchorMin, glm::vec2 anchorMax);
  static void AnchorToPoint(engine::RectTransform& rect, glm::vec2 point);
  static void AnchorAndPivotToPoint(engine::RectTransform& rect, glm::vec2 point);

  // In its own space, or in the world.
  static float LeftEdgeX(const engine::RectTransform& rect, bool inWorldCoordinates);
  static float RightEdgeX(const engine::RectTransform& rect, bool inWorldCoordinates);
  static float LowerEdgeY(const engine::RectTransform& rect, bool inWorldCoordinates);
  static float UpperEdgeY(const engine::RectTransform& rect, bool inWorldCoordinates);
  static glm::vec2 LowerLeftCorner(const engine::RectTransform& rect, bool inWorldCoordinates);
  static glm::vec2 LowerRightCorner(const engine::RectTransform& rect, bool inWorldCoordinates);
  static glm::vec2 UpperRightCorner(const engine::RectTransform& rect, bool inWorldCoordinates);
  static glm::vec2 UpperLeftCorner(const engine::RectTransform& rect, bool inWorldCoordinates);
  static glm::vec2 Center(const engine::RectTransform& rect, bool inWorldCoordinates);
  static float Width(const engine::RectTransform& rect);
  static float Height(const engine::RectTransform& rect);
  /// A point of the rectangle by shares of its size from its lower-left corner (the size taken in
  /// its own space, also in the world).
  static glm::vec2 GetPositionOnRect(const engine::RectTransform& rect, glm::vec2 anchorPos, bool inWorldCoordinates);

  /// Puts the rectangle's own point `anchorPos` on the same point of its parent.
  static void PositionRelativeToParent(engine::RectTransform& rect, glm::vec2 anchorPos);
  static void PositionRelativeToParent(engine::RectTransform& rect, TextAnchor preset);

  /// Anchors at the preset's point, and optionally the pivot there and the rectangle moved there.
  static void ApplyAnchorPreset(engine::RectTransform& rect, TextAnchor presetToApply, bool alsoSetPivot, bool alsoSetPosition);
  /// The same on the rectangle and on everything under it, depth first.
  static void ApplyAnchorPresetRecursively(engine::RectTransform& rect, TextAnchor presetToApply, bool alsoSetPivot,
                                           bool alsoSetPosition);
};

}  // namespace foundation
