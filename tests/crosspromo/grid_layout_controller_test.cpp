/*
 * Checks that the grid picks its columns and cell size from the screen's shape and makes the
 * content tall enough for its rows. Each case sizes the screen first, builds an inactive grid with
 * its icons, and then switches it on so the fitting sees both.
 */
#include "crosspromo/grid_layout_controller.h"

#include "../engine/ui/ui_fixture.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builders.h"

namespace crosspromo {
namespace {

class GridLayoutControllerTest : public engine::testing::UiTest {
 protected:
  /// A grid of `icons` cells, shown once the screen has its shape.
  GridLayoutController& Grid(int icons) {
    engine::Canvas& canvas = Hud();
    engine::RectTransform& content = engine::MakeRect(canvas.object(), "Content");
    // Both anchors lie on the top edge, so the width follows the parent and sizeDelta().y is the
    // content's height.
    content.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    content.object().Add<engine::GridLayout>(engine::GridLayout::Settings{.spacing = {10.0f, 10.0f}});
    auto& fitter = content.object().Add<GridLayoutController>();
    for (int i = 0; i < icons; ++i) engine::MakeRect(content.object(), "Icon " + std::to_string(i));
    content.object().SetActive(false);
    return fitter;
  }
};

TEST_F(GridLayoutControllerTest, FitsTheScreensShapeAndGrowsTheContentToTheRows) {
  struct Case {
    int width, height, icons;
    int columns, cell, rows;
  };
  // A wide screen gets six columns of 100 and a tall one three of 200. Rows round up: 8 icons in
  // six columns need 2, and 7 in three need 3.
  Case cases[] = {
      {960, 540, 8, 6, 100, 2},
      {540, 960, 7, 3, 200, 3},
      {540, 960, 0, 3, 200, 0},
      {540, 960, 2, 3, 200, 1},
  };
  for (const Case& c : cases) {
    Resize(c.width, c.height);
    GridLayoutController& fitter = Grid(c.icons);
    fitter.object().SetActive(true);
    engine->RunSeconds(0.2);
    auto* grid = fitter.object().Get<engine::GridLayout>();
    EXPECT_EQ(fitter.isHorizontal(), c.width > c.height);
    EXPECT_EQ(grid->settings().count, c.columns);
    EXPECT_EQ(grid->settings().cellSize, glm::vec2(static_cast<float>(c.cell)));
    EXPECT_EQ(fitter.rows(), c.rows) << c.icons;
    // This counts the columns in use, so 2 icons give 2 while the grid's own setting stays at 3.
    EXPECT_EQ(fitter.columns(), std::min(c.icons, c.columns)) << c.icons;
    // Each row adds its cell and a spacing of 10, with 20 on top: two rows of 100 give 240, and an
    // empty grid is 20 high.
    EXPECT_FLOAT_EQ(fitter.object().Get<engine::RectTransform>()->sizeDelta().y, c.cell * c.rows + 10.0f * c.rows + 20.0f);
    fitter.object().Destroy();
    engine->Tick();
  }
}

}  // namespace
}  // namespace crosspromo
