// Layout: anchors across screen shapes, grids whose cells line up exactly, rows, and fitters.
#include <map>

#include "ui_fixture.h"

namespace engine::testing {
namespace {

class LayoutTest : public UiTest {};

struct Edges {
  float left, bottom, right, top;
};

// Corners 0 and 2 are the bottom left and the top right. Two opposite corners are enough for a
// rectangle that is not rotated.
Edges EdgesOf(const RectTransform& rt) {
  auto c = rt.WorldCorners();
  return {c[0].x, c[0].y, c[2].x, c[2].y};
}

TEST_F(LayoutTest, AnchorsHoldFromFourByThreeToTwentyOneByNine) {
  Canvas& hud = Hud();
  Image& backdrop = MakeImage(hud.object(), "ui/gift_glow", "Backdrop");
  // Envelope mode covers the whole parent and keeps the picture's proportions, so the backdrop may
  // stick out on one axis. The checks on its edges are therefore inequalities.
  backdrop.object().Add<AspectFitter>(AspectFitter::Settings{.mode = AspectFitter::Mode::EnvelopeParent});
  Button& home = MakeButton(hud.object(), "ui/button_home", nullptr, "Home");
  home.rect().Place(Anchor::TopRight, {-40, -40});
  RectTransform& bar = MakeRect(hud.object(), "Bar");
  bar.StretchWidth(Anchor::Top, 120, {0, 0}, 10);
  Image& panel = MakePanel(hud.object(), "ui/panel_popup", {900, 600});

  struct Shape {
    const char* name;
    int width, height;
  };
  // The controls are made once, before the loop, so each new shape must move the existing ones
  // through their anchors.
  for (Shape s : {Shape{"4:3", 1440, 1080}, Shape{"16:9", 960, 540}, Shape{"21:9", 1260, 540}}) {
    SCOPED_TRACE(s.name);
    Resize(s.width, s.height);
    engine->Tick();
    // The logical height stays 1080 and the width follows the window: 1440 for 4:3, 1920 for 16:9
    // and 2520 for 21:9.
    float w = 1080.0f * static_cast<float>(s.width) / static_cast<float>(s.height);

    Edges h = EdgesOf(home.rect());
    EXPECT_NEAR(h.right, w - 40, 1e-3f);
    EXPECT_NEAR(h.top, 1040, 1e-3f);
    EXPECT_NEAR(h.right - h.left, 129, 1e-3f) << "keeps its drawn size";
    Edges b = EdgesOf(bar);
    EXPECT_NEAR(b.left, 10, 1e-3f);
    EXPECT_NEAR(b.right, w - 10, 1e-3f);
    EXPECT_NEAR(b.top - b.bottom, 120, 1e-3f);
    EXPECT_NEAR(CentreOf(panel.rect()).x, w / 2, 1e-3f);
    Edges g = EdgesOf(backdrop.rect());
    EXPECT_LE(g.left, 0.01f);
    EXPECT_GE(g.right, w - 0.01f);
    EXPECT_LE(g.bottom, 0.01f);
    EXPECT_GE(g.top, 1079.99f);

    // The driver sees the button where it is drawn, in window pixels.
    auto targets = input->Targets();
    // Only the button counts as a target, even with a null handler; the pictures and the bar do
    // not.
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_EQ(targets[0].path, "HUD/Home");
    // Window pixels per logical pixel: 1 for the 1080 high window and 0.5 for the 540 high ones.
    // At 16:9 the button's centre is at (1920 - 40 - 64.5) * 0.5 = 907.75.
    float toWindow = static_cast<float>(s.height) / 1080.0f;
    EXPECT_NEAR(targets[0].centre.x, (w - 40 - 64.5f) * toWindow, 0.01f);
    EXPECT_NEAR(targets[0].centre.y, (40 + 70.5f) * toWindow, 0.01f);
  }
}

TEST_F(LayoutTest, GridCellsLineUpExactlyForFixedColumnsAndRows) {
  struct Case {
    GridLayout::Constraint constraint;
    int count;
    // Columns, then rows. Seven cells in 3 columns need 3 rows, and in 2 rows they need 4 columns.
    glm::ivec2 shape;
    bool byColumn;
  };
  for (Case c : {Case{GridLayout::Constraint::FixedColumns, 3, {3, 3}, false},
                 Case{GridLayout::Constraint::FixedRows, 2, {4, 2}, true}}) {
    SCOPED_TRACE(c.constraint == GridLayout::Constraint::FixedColumns ? "fixed columns" : "fixed rows");
    // A scale that is not 1, so cells land on fractional screen pixels.
    Canvas& hud = Hud({.referenceResolution = {1600, 900}});
    RectTransform& area = MakeRect(hud.object(), "Grid");
    // The area starts with no size; the two fit flags make it grow to hold its cells.
    area.Place(Anchor::TopLeft, {33, -47}, glm::vec2(0));
    auto& grid = area.object().Add<GridLayout>(GridLayout::Settings{.cellSize = {91, 67},
                                                                     .spacing = {13, 7},
                                                                     .padding = {.left = 5, .top = 9},
                                                                     .constraint = c.constraint,
                                                                     .count = c.count,
                                                                     .fitWidth = true,
                                                                     .fitHeight = true});
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 7; ++i) cells.push_back(&MakeBox(area.object(), Color::White(), {10, 10}, "Cell" + std::to_string(i)).rect());
    // Lays the cells out at once, so their edges can be read without a tick.
    grid.RebuildNow();

    EXPECT_EQ(grid.Shape(7, {0, 0}), c.shape);
    std::map<int, float> columnX, rowY;
    for (int i = 0; i < 7; ++i) {
      // Fixed columns fill row by row and fixed rows fill column by column. Cell 3 is at column 0,
      // row 1 in the first case and at column 1, row 1 in the second.
      int column = c.byColumn ? i / c.shape.y : i % c.shape.x;
      int row = c.byColumn ? i % c.shape.y : i / c.shape.x;
      Edges e = EdgesOf(*cells[static_cast<size_t>(i)]);
      // The first cell met in a column or row sets the reference. The others are compared for
      // exact equality, so even a rounding difference between neighbours fails.
      if (!columnX.count(column)) columnX[column] = e.left;
      if (!rowY.count(row)) rowY[row] = e.top;
      EXPECT_EQ(e.left, columnX[column]) << "cell " << i;
      EXPECT_EQ(e.top, rowY[row]) << "cell " << i;
      EXPECT_NEAR(e.right - e.left, 91 * 1.2f, 1e-3f);
    }
    // A step is the cell plus its spacing, 91 + 13 = 104 across and 67 + 7 = 74 down, times the
    // scale 1080 / 900 = 1.2. Column 2 therefore starts 249.6 from column 0.
    for (auto& [column, x] : columnX) EXPECT_NEAR(x - columnX[0], column * 104 * 1.2f, 1e-3f);
    for (auto& [row, y] : rowY) EXPECT_NEAR(rowY[0] - y, row * 74 * 1.2f, 1e-3f);
    Edges first = EdgesOf(*cells[0]);
    EXPECT_NEAR(first.left, (33 + 5) * 1.2f, 1e-3f);
    EXPECT_NEAR(first.top, 1080 - (47 + 9) * 1.2f, 1e-3f);
    // Measured in canvas units, so without the 1.2: three columns give 5 + 273 + 26 = 304 and four
    // give 408.
    EXPECT_NEAR(area.size().x, 5 + c.shape.x * 91 + (c.shape.x - 1) * 13, 1e-3f) << "fits its cells";
    // Removed at once, so the next case builds its HUD without this one still in the scene.
    hud.object().DestroyImmediate();
  }
}

TEST_F(LayoutTest, ARowSharesWhatIsLeftAndAColumnRunsDownFromTheTop) {
  Canvas& hud = Hud();
  RectTransform& row = MakeRect(hud.object(), "Row");
  row.Place(Anchor::BottomLeft, {100, 100}, glm::vec2(600, 80));
  row.object().Add<HorizontalLayout>(RowLayout::Settings{.padding = {.left = 10, .right = 10},
                                                          .spacing = 20,
                                                          .controlChildWidth = true,
                                                          .controlChildHeight = true,
                                                          .expandWidth = true,
                                                          .expandHeight = true});
  Image& a = MakeBox(row.object(), Color::White(), {100, 10}, "A");
  Image& b = MakeBox(row.object(), Color::White(), {200, 10}, "B");
  // Inside the padding there are 580 units. A, the gap and B take 100 + 20 + 200 = 320, and the
  // 260 left all go to B, which makes it 460 wide, from 230 to 690.
  b.object().Add<LayoutElement>(LayoutElement::Settings{.flexibleWidth = 1});

  Edges ea = EdgesOf(a.rect()), eb = EdgesOf(b.rect());
  EXPECT_NEAR(ea.left, 110, 1e-3f);
  EXPECT_NEAR(ea.right, 210, 1e-3f) << "no share of the room for a child that is not flexible";
  EXPECT_NEAR(eb.left, 230, 1e-3f);
  EXPECT_NEAR(eb.right, 690, 1e-3f);
  // The layout controls height as well, so the boxes' own 10 gives way to the row's 80.
  EXPECT_NEAR(ea.top - ea.bottom, 80, 1e-3f);

  RectTransform& column = MakeRect(hud.object(), "Column");
  column.Place(Anchor::TopLeft, {0, 0}, glm::vec2(200, 0));
  column.object().Add<VerticalLayout>(RowLayout::Settings{.spacing = 5, .fitHeight = true});
  Image& first = MakeBox(column.object(), Color::White(), {50, 30});
  Image& second = MakeBox(column.object(), Color::White(), {50, 40});
  // Third then starts 30 + 5 = 35 below the top, and the column fits 30 + 5 + 40 = 75. With this
  // child active again, third moves down by its 40 and one more gap, to 80.
  second.object().SetActive(false);
  Image& third = MakeBox(column.object(), Color::White(), {50, 40});
  EXPECT_NEAR(EdgesOf(first.rect()).top, 1080, 1e-3f);
  EXPECT_NEAR(EdgesOf(third.rect()).top, 1080 - 35, 1e-3f) << "an inactive child takes no room";
  EXPECT_NEAR(column.size().y, 75, 1e-3f);
  second.object().SetActive(true);
  EXPECT_NEAR(EdgesOf(third.rect()).top, 1080 - 80, 1e-3f);
}

}  // namespace
}  // namespace engine::testing
