// The colouring screen's tools played by pointer: every tool says which it is and is seen at work;
// a one-finger bucket drag on a zoomed page pans it and fit brings the whole page back; the wand
// colours the page and one undo takes it all back; reset asks first, then wipes paint and stickers.
#include <gtest/gtest.h>

#include <string>

#include "coloring_route_fixture.h"
#include "engine/storage/prefs.h"

namespace {

// Tries the colouring screen's tools and top buttons on the car page. Each test begins with
// OpenCar, which goes through the album to the page, and then works the buttons through Press.
// Results are judged by the logged events, by which targets can be found, by screenshots set
// against each other, and by the saved percentage of the page. That percentage is read from the
// running game in the pan and wand tests, but from the folder after Close in the reset test.
class ColoringToolsRoute : public routes::ColoringRoute {
 protected:
  void OpenCar() {
    Prepare("coloring-tools");
    OpenAlbum();
    OpenPage("page_garage_car");
  }
  // Looks the target up afresh on every call and waits 0.6 seconds afterwards, so callers can
  // check the outcome at once. A failed ASSERT leaves only this helper: the failure is recorded,
  // but the calling test carries on.
  void Press(const std::string& name) {
    const auto* t = Target(name);
    ASSERT_NE(t, nullptr) << name << " can be pressed";
    Tap(*t);
    Wait(0.6);
  }
};

TEST_F(ColoringToolsRoute, EveryToolSaysWhichItIsAndPaints) {
  OpenCar();
  const auto regions = routes::RegionsOf("page_garage_car");
  // The loop below indexes regions 0 to 5, so fewer than six would read past the end.
  ASSERT_GE(regions.size(), 6u);
  struct Tool {
    const char* toggle;
    const char* id;
    bool drags;
  };
  // The id serves twice, as the value expected in the log and as part of the screenshot's name.
  // The last field picks a stroke for tools that draw along a path and a single tap for the
  // others.
  const Tool tools[] = {{"ToolBar/Pencil", "pencil", true},         {"ToolBar/Marker", "marker", true},
                        {"ToolBar/Pattern Pencil", "pencil_pattern", true}, {"ToolBar/Pattern Bucket", "bucket_pattern", false},
                        {"ToolBar/Eraser", "eraser", true},          {"ToolBar/Spectrum", "spectrum", false},
                        {"ToolBar/Bucket", "bucket", false},         {"ToolBar/Zoom", "magnifier", false},
                        {"ToolBar/Stickers", "stickers", false}};
  int k = 0;
  for (const Tool& tool : tools) {
    Press(tool.toggle);
    EXPECT_TRUE(Logged(std::string(R"("name":"coloring_tools","parameter":"id","value":")") + tool.id + "\"")) << tool.id;
    // Nine tools share six regions: the first six take regions 0 to 5, then bucket, zoom and
    // stickers come round to 0, 1 and 2.
    glm::vec2 at = OnScreen(regions[static_cast<size_t>(k++ % 6)].inside);
    if (tool.drags) {
      // A stroke of 120 by 40 pixels centred on the region's inner point.
      Keep(p->Drag(at.x - 60, at.y - 20, at.x + 60, at.y + 20, 0.5));
    } else {
      Keep(p->Tap(at.x, at.y));
    }
    Wait(1.0);
    // The picture is there to be looked at; the test itself asserts only the tool's log line.
    Keep(p->Shot(std::string(PUDDLEWICK_BUILD_DIR) + "/coloring_tool_" + tool.id + ".png"));
  }
}

TEST_F(ColoringToolsRoute, ABucketDragPansAZoomedPageAndFitBringsItBack) {
  OpenCar();
  EXPECT_EQ(Target("Canvas/Fit"), nullptr) << "fit shows only while zoomed";
  const std::string whole = std::string(PUDDLEWICK_BUILD_DIR) + "/coloring_pan_whole.png";
  const std::string zoomed = std::string(PUDDLEWICK_BUILD_DIR) + "/coloring_pan_zoomed.png";
  const std::string panned = std::string(PUDDLEWICK_BUILD_DIR) + "/coloring_pan_panned.png";
  const std::string fitted = std::string(PUDDLEWICK_BUILD_DIR) + "/coloring_pan_fitted.png";
  Keep(p->Shot(whole));
  Press("ToolBar/Zoom");
  const auto* paint = Target("Page/Paper/Paint");
  ASSERT_NE(paint, nullptr);
  Keep(p->Tap(paint->x, paint->y));
  Wait(0.5);
  ASSERT_NE(Target("Canvas/Fit"), nullptr) << "a tap with the zoom tool zooms in";
  Press("ToolBar/Bucket");
  // Taken after the switch to the bucket, so that only the drag lies between this picture and the
  // panned one.
  Keep(p->Shot(zoomed));
  Keep(p->Drag(600, 360, 720, 360, 0.5));
  Wait(1.0);
  Keep(p->Shot(panned));
  EXPECT_FALSE(routes::SameArea(zoomed, panned, *paint)) << "the drag moved the page";
  // A bucket that filled a region would change the picture too, so the difference above proves a
  // pan only together with a percentage still at zero.
  EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("currentColoringPagePercentage", -1.0f), 0.0f) << "and filled nothing";
  Press("Canvas/Fit");
  Keep(p->Shot(fitted));
  EXPECT_TRUE(routes::SameArea(whole, fitted, *paint)) << "fit shows the whole page again";
  EXPECT_EQ(Target("Canvas/Fit"), nullptr);
}

TEST_F(ColoringToolsRoute, TheWandColoursThePageAndOneUndoTakesItBack) {
  OpenCar();
  Press("Canvas/Wand");
  Wait(6.0);
  EXPECT_TRUE(Logged(R"("name":"top_controls","parameter":"id","value":"magic_wand")"));
  EXPECT_TRUE(Logged(R"("value":"coloring_complete")")) << "the whole page coloured is past the reward";
  // The default of -1 makes a missing key fail. The bound lies well above the 55 % that earns the
  // reward, without asking for every last pixel.
  EXPECT_GE(engine::Prefs::GetFloat("currentColoringPagePercentage", -1.0f), 0.9f);
  Keep(p->Shot(std::string(PUDDLEWICK_BUILD_DIR) + "/coloring_wand.png"));
  Press("Canvas/Undo");
  Wait(3.0);
  // Undo was pressed once, so zero means the wand's whole work is a single undo step; were each
  // region a step of its own, most of the page would still be coloured.
  EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("currentColoringPagePercentage", -1.0f), 0.0f) << "the page is as it was before the wand";
}

TEST_F(ColoringToolsRoute, ResetAsksAndThenWipesThePageAndItsStickers) {
  OpenCar();
  const auto regions = routes::RegionsOf("page_garage_car");
  glm::vec2 at = OnScreen(regions[0].inside);
  // One painted region and one sticker give the reset something of each kind to wipe.
  Keep(p->Tap(at.x, at.y));
  Wait(1.0);
  Press("ToolBar/Stickers");
  // The longer path names the star on the strip, as a star placed on the page has a path ending in
  // Stickers/star.
  Press("StickerStrip/Strip/Content/star");
  Wait(1.0);
  EXPECT_NE(Target("Page/Paper/Stickers/star"), nullptr) << "the tapped sticker lies on the page";
  Press("Canvas/Reset");
  EXPECT_TRUE(Logged(R"("name":"top_controls","parameter":"id","value":"reset")"));
  const auto* yes = Target("/Yes");
  ASSERT_NE(yes, nullptr) << "reset asks first";
  Tap(*yes);
  Wait(3.0);
  EXPECT_EQ(Target("Page/Paper/Stickers/star"), nullptr);
  // The game is closed first, so the values below are what a later visit would find in the folder.
  Close();
  engine::PreferenceStore prefs(dir);
  EXPECT_FLOAT_EQ(prefs.GetFloat("currentColoringPagePercentage", -1.0f), 0.0f);
  // Both arrays are kept, empty: the names' block is its type and its bar, the places' its type.
  EXPECT_EQ(prefs.GetString("page_garage_car_names"), "A3w=");
  EXPECT_EQ(prefs.GetString("page_garage_car_stickers_pos"), "BQ==");
}

}  // namespace
