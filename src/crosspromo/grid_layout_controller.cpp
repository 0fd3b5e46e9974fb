/*
 * Sizes an icon grid for the screen's orientation, then sets the height of its content from the
 * rows that result. Each activation runs the whole chain: orientation, cell size and column count,
 * then a short wait before the rows are counted from the placed icons.
 */
#include "crosspromo/grid_layout_controller.h"

#include "engine/render/screen.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"

namespace crosspromo {
namespace {

// The layout places the icons before the content is measured.
constexpr double kMeasureAfter = 0.1;
// Room under the last row.
constexpr float kBottomMargin = 20.0f;

}  // namespace

void GridLayoutController::OnSceneStart() {
  if (!settings.content) {
    if (auto* own = Get<engine::RectTransform>()) settings.content = engine::Ref<engine::RectTransform>(*own);
  }
}

void GridLayoutController::OnActivated() { CheckGridType(); }

void GridLayoutController::CheckGridType() {
  glm::ivec2 pixels = engine::Screen::layout().output;
  // A square screen counts as portrait.
  horizontal = pixels.x > pixels.y;
  CellsResizer();
}

void GridLayoutController::CellsResizer() {
  auto* grid = Get<engine::GridLayout>();
  if (!grid) return;
  // Works on a copy of the current settings, so spacing and the other values carry over.
  engine::GridLayout::Settings s = grid->settings();
  cellSize = settings.referenceCellSize;
  s.constraint = engine::GridLayout::Constraint::FixedColumns;
  // With the defaults, landscape gets 6 columns of 100 and portrait 3 columns of 200: both 600
  // wide before spacing.
  if (horizontal) {
    s.count = 2 * settings.fixedColumnCount;
  } else {
    cellSize = 2 * settings.referenceCellSize;
    s.count = settings.fixedColumnCount;
  }
  s.cellSize = glm::vec2(static_cast<float>(cellSize));
  grid->Set(s);
  StartRoutine(ContentExpandDelay());
}

engine::Routine GridLayoutController::ContentExpandDelay() {
  co_await engine::Seconds{kMeasureAfter};
  // Looked up again because the grid may have gone during the wait.
  auto* grid = Get<engine::GridLayout>();
  if (!grid) co_return;
  GetColumnAndRow(*grid, rowCount, columnCount);
  engine::RectTransform* target = settings.content ? settings.content.get() : Get<engine::RectTransform>();
  if (!target) co_return;
  target->SetSizeDelta({0.0f, 0.0f});
  float rows = static_cast<float>(rowCount);
  // Each row counts one spacing, the last included: 3 rows of 200 with spacing 10 give 600 + 30 +
  // 20 = 650.
  target->SetSizeDelta({0.0f, static_cast<float>(cellSize) * rows + grid->settings().spacing.y * rows + kBottomMargin});
}

void GridLayoutController::GetColumnAndRow(const engine::GridLayout& glg, int& rows, int& columns) {
  rows = columns = 0;
  engine::Object& container = glg.object();
  std::vector<engine::RectTransform*> cells;
  for (size_t i = 0; i < container.childCount(); ++i) {
    engine::Object& c = container.child(i);
    // Hidden children and those about to be destroyed must not add to the count.
    if (!c.activeSelf() || c.destroyRequested()) continue;
    if (auto* r = c.Get<engine::RectTransform>()) cells.push_back(r);
  }
  if (cells.empty()) return;
  rows = columns = 1;
  bool countingColumns = true;
  // Reading the corners brings the layout up to date first.
  float firstX = cells.front()->WorldCorners()[0].x;
  // Columns are counted only until the first return to the starting x. Seven cells in three
  // columns: cells 2 and 3 raise columns to 3, cell 4 starts row 2 and cell 7 starts row 3.
  for (size_t i = 1; i < cells.size(); ++i) {
    if (cells[i]->WorldCorners()[0].x == firstX) {
      ++rows;
      countingColumns = false;
    } else if (countingColumns) {
      ++columns;
    }
  }
}

}  // namespace crosspromo
