#pragma once
// Where an interface element sits: a rectangle placed in its parent's rectangle by anchors, a
// pivot, an anchored position and a size delta, the way every screen of the game is laid out.
//
// The anchors are shares of the parent's rectangle (0,0 its bottom left, 1,1 its top right). Anchors
// that meet are a point the element hangs from, and sizeDelta is then its size; anchors that spread
// stretch it with the parent, and sizeDelta is what it is larger than the anchored area. The
// anchored position is the pivot's offset from the anchor point (the anchors' area at the pivot's
// share). Units are canvas pixels; y is up.
//
// The canvas lays its elements out once a tick before they are hit or drawn, and again whenever a
// value changed and something asks for a rectangle, so a new screen size (4:3 to 21:9) moves
// everything at once. The layout writes the object's local x and y and leaves its z, rotation and
// scale alone: squashes and pop-ins tween the scale.
#include <array>
#include <optional>

#include <glm/glm.hpp>

#include "engine/core/object.h"

namespace engine {

class Canvas;

/// A rectangle in some object's space: its bottom-left corner and its size.
struct Rect {
  glm::vec2 min{0.0f};
  glm::vec2 size{0.0f};

  glm::vec2 max() const { return min + size; }
  glm::vec2 centre() const { return min + size * 0.5f; }
  bool Contains(glm::vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y; }
  bool operator==(const Rect&) const = default;
};

/// The nine points of a rectangle, for anchors and pivots.
enum class Anchor { BottomLeft, Bottom, BottomRight, Left, Centre, Right, TopLeft, Top, TopRight };

/// The point as shares of the rectangle: BottomLeft is (0,0), TopRight (1,1).
glm::vec2 AnchorPoint(Anchor a);

class RectTransform : public Component {
 public:
  struct Settings {
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{100.0f};
  };

  RectTransform() = default;
  explicit RectTransform(const Settings& s) : values(s) {}

  glm::vec2 anchorMin() const { return values.anchorMin; }
  glm::vec2 anchorMax() const { return values.anchorMax; }
  glm::vec2 pivot() const { return values.pivot; }
  glm::vec2 anchoredPosition() const { return values.anchoredPosition; }
  glm::vec2 sizeDelta() const { return values.sizeDelta; }
  const Settings& settings() const { return values; }

  void SetAnchors(glm::vec2 min, glm::vec2 max);
  void SetPivot(glm::vec2 p);
  void SetAnchoredPosition(glm::vec2 p);
  void SetSizeDelta(glm::vec2 d);
  void Set(const Settings& s);

  /// Hangs from one point of the parent, pivoted at the same point of itself, `offset` from it:
  /// Place(Anchor::TopRight, {-60, -60}) keeps a button 60 pixels in from the top right corner.
  void Place(Anchor at, glm::vec2 offset = {0.0f, 0.0f}, std::optional<glm::vec2> size = {});
  /// Centres it on one point of the parent, `offset` from it (a badge on a corner, a cross on a panel).
  void CentreOn(Anchor at, glm::vec2 offset = {0.0f, 0.0f});
  /// Fills the parent, inset by margins: left, bottom, right, top.
  void Stretch(glm::vec4 margins = glm::vec4(0.0f));
  /// Stretches across the parent's width at one height (a bar along the top, say).
  void StretchWidth(Anchor at, float height, glm::vec2 offset = {0.0f, 0.0f}, float inset = 0.0f);
  /// The corners' offsets from the anchors: the bottom-left one and the top-right one.
  glm::vec2 offsetMin() const { return values.anchoredPosition - values.pivot * values.sizeDelta; }
  glm::vec2 offsetMax() const { return values.anchoredPosition + (glm::vec2(1.0f) - values.pivot) * values.sizeDelta; }
  void SetOffsets(glm::vec2 min, glm::vec2 max);
  /// Sets the size delta so the rectangle has this size in the parent as it is now.
  void SetSize(glm::vec2 size);

  /// The rectangle round the pivot, in this object's own space (laid out first if anything changed).
  Rect rect() const;
  glm::vec2 size() const { return rect().size; }
  /// The rectangle's corners in the world: bottom left, bottom right, top right, top left.
  std::array<glm::vec3, 4> WorldCorners() const;
  /// The canvas that lays this element out, or null outside any canvas.
  Canvas* canvas() const;

 private:
  friend struct LayoutPass;

  void OnActivated() override;
  void OnDeactivated() override;
  void OnParentChanged() override;

  Settings values;
  Rect laidOut;
  bool hasLayout = false;
  std::optional<glm::vec2> writtenPosition;
};

/// Asks every canvas to lay out again at the next question (a value changed somewhere).
void MarkLayoutChanged();

}  // namespace engine
