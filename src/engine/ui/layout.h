#pragma once
// Layouts: rows, columns and grids that place their children, so a list of slots or a row of
// buttons needs no hand-worked positions. A layout owns its children's rectangles (anchored to its
// bottom-left corner) and places them at every layout pass; a child with a LayoutElement can ask
// for a size or opt out. A layout can also fit its own size to what it holds (a scroll view's
// content). RebuildNow() lays the canvas out at once, for code that reads positions in the same call.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

struct Padding {
  float left = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  float bottom = 0.0f;
};

/// What a child of a layout asks for. A negative preferred size: the child's own size.
class LayoutElement : public Component {
 public:
  struct Settings {
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    /// Shares of the room left over when the layout expands its children.
    float flexibleWidth = 0.0f;
    float flexibleHeight = 0.0f;
    /// Left where it is, out of the layout.
    bool ignoreLayout = false;
  };

  LayoutElement() = default;
  explicit LayoutElement(Settings s) : config(s) {}
  const Settings& settings() const { return config; }
  void Set(Settings s);

 private:
  Settings config;
};

class LayoutGroup : public Component {
 public:
  /// Lays the canvas out now.
  void RebuildNow();

  /// A child as the layout sees it.
  struct Item {
    RectTransform* rect = nullptr;
    glm::vec2 preferred{0.0f};
    glm::vec2 flexible{0.0f};
  };

 protected:
  LayoutGroup() = default;

 private:
  friend struct LayoutPass;

  /// The size it needs for these children.
  virtual glm::vec2 Preferred(const std::vector<Item>& items) const = 0;
  /// Each child's rectangle inside `own` (the group's rectangle), in the group's own space.
  virtual void Place(const Rect& own, const std::vector<Item>& items, std::vector<Rect>& out) const = 0;
  /// The axes along which the group sizes itself to its children.
  virtual glm::bvec2 Fits() const = 0;
};

/// A row (HorizontalLayout) or a column (VerticalLayout).
class RowLayout : public LayoutGroup {
 public:
  struct Settings {
    Padding padding{};
    float spacing = 0.0f;
    /// Where the children sit when they leave room over.
    Anchor childAlignment = Anchor::TopLeft;
    /// Sets the children's widths / heights (otherwise they keep their own).
    bool controlChildWidth = false;
    bool controlChildHeight = false;
    /// Shares the room left over among the children.
    bool expandWidth = false;
    bool expandHeight = false;
    /// Sizes itself to its children.
    bool fitWidth = false;
    bool fitHeight = false;
  };

  const Settings& settings() const { return config; }
  void Set(Settings s);

 protected:
  RowLayout(int axis, Settings s) : config(s), axis(axis) {}

 private:
  glm::vec2 Preferred(const std::vector<Item>& items) const override;
  void Place(const Rect& own, const std::vector<Item>& items, std::vector<Rect>& out) const override;
  glm::bvec2 Fits() const override { return {config.fitWidth, config.fitHeight}; }

  Settings config;
  int axis;
};

class HorizontalLayout : public RowLayout {
 public:
  HorizontalLayout() : HorizontalLayout(Settings{}) {}
  explicit HorizontalLayout(Settings s) : RowLayout(0, s) {}
};

class VerticalLayout : public RowLayout {
 public:
  VerticalLayout() : VerticalLayout(Settings{}) {}
  explicit VerticalLayout(Settings s) : RowLayout(1, s) {}
};

/// Cells of one size in rows and columns. A fixed column count fills row by row; a fixed row count
/// fills column by column (the order a sideways-scrolling shelf reads in) unless told otherwise.
/// Every cell of a column has the same x and every cell of a row the same y, exactly.
class GridLayout : public LayoutGroup {
 public:
  enum class Constraint { Flexible, FixedColumns, FixedRows };
  enum class Order { Default, RowByRow, ColumnByColumn };

  struct Settings {
    glm::vec2 cellSize{100.0f};
    glm::vec2 spacing{0.0f};
    Padding padding{};
    Constraint constraint = Constraint::Flexible;
    /// Columns or rows, for a fixed constraint.
    int count = 2;
    Order order = Order::Default;
    /// Where the block of cells sits when it leaves room over.
    Anchor childAlignment = Anchor::TopLeft;
    bool fitWidth = false;
    bool fitHeight = false;
  };

  GridLayout() = default;
  explicit GridLayout(Settings s) : config(s) {}
  const Settings& settings() const { return config; }
  void Set(Settings s);

  /// Columns and rows for this many children in a rectangle this wide and high.
  glm::ivec2 Shape(int children, glm::vec2 inner) const;

 private:
  glm::vec2 Preferred(const std::vector<Item>& items) const override;
  void Place(const Rect& own, const std::vector<Item>& items, std::vector<Rect>& out) const override;
  glm::bvec2 Fits() const override { return {config.fitWidth, config.fitHeight}; }
  bool FillsByColumn() const;

  Settings config;
};

/// Keeps an element's proportions: a portrait that fills its frame without stretching, a
/// backdrop that covers a screen of any aspect.
class AspectFitter : public Component {
 public:
  enum class Mode { WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };
  struct Settings {
    Mode mode = Mode::FitInParent;
    /// Width over height; 0: the proportions of the Image on the same object.
    float ratio = 0.0f;
  };

  AspectFitter() = default;
  explicit AspectFitter(Settings s) : config(s) {}
  const Settings& settings() const { return config; }
  void Set(Settings s);
  /// The ratio used now.
  float ratio() const;

 private:
  Settings config;
};

}  // namespace engine
