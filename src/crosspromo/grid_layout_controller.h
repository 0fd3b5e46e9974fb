#pragma once
// Fits an icon grid to the screen each time it is shown: landscape screens get twice the columns
// at the reference cell size, portrait screens the fixed columns at twice the size; the scrolling
// content then grows to the rows the icons take.
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {
class GridLayout;
class RectTransform;
}  // namespace engine

namespace crosspromo {

class GridLayoutController : public engine::Component {
 public:
  struct Settings {
    int referenceCellSize = 100;
    int fixedColumnCount = 3;
    /// The scrolling content whose height is set; unset: this object.
    engine::Ref<engine::RectTransform> content{};
  };

  GridLayoutController() = default;
  explicit GridLayoutController(Settings settings) : settings(settings) {}

  void CheckGridType();
  void CellsResizer();
  engine::Routine ContentExpandDelay();
  /// Counts rows and columns of the laid-out children: a child back at the first one's x starts a row.
  static void GetColumnAndRow(const engine::GridLayout& glg, int& rows, int& columns);

  bool isHorizontal() const { return horizontal; }
  int rows() const { return rowCount; }
  int columns() const { return columnCount; }
  int minCellSize() const { return cellSize; }

 private:
  void OnSceneStart() override;
  void OnActivated() override;

  Settings settings;
  bool horizontal = false;
  int rowCount = 0;
  int columnCount = 0;
  int cellSize = 0;
};

}  // namespace crosspromo
