// The level map's building and its window of active pages, on maps of other lengths than the
// game's: how many pages and buttons a level count makes, the last level's sign, the page of a
// stored level, and which pages a scroll position keeps active.
#include <gtest/gtest.h>

#include "old_screens_fixture.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_builders.h"
#include "minigames/car_race/map/world_map_manager.h"

namespace car_race::testing {
namespace {

// The map under test is built by hand inside the opened map screen, so the level count can be
// chosen freely while the screen's own map stays as it is.
class WorldMapTest : public OldScreenTest {
 protected:
  /// A bare map of `levels` beside the screen's own, with pages of seven places.
  WorldMapManager& Map(int levels) {
    engine::Canvas& canvas = engine::MakeCanvas(Scene(), "Test Map");
    engine::ScrollView& view = engine::MakeScrollView(canvas.object(), {1920.0f, 1080.0f}, {}, "Test Scroll");
    // The places are named Loc1 to Loc7, counted from 1; the tests read a level's place on its
    // page from these names.
    engine::Template page = [](engine::Object& root) {
      root.Add<engine::RectTransform>();
      for (int m = 1; m <= WorldMapManager::kPerPage; ++m) engine::MakeRect(root, "Loc" + std::to_string(m));
    };
    engine::Template button = [](engine::Object& root) {
      root.Add<engine::RectTransform>();
      engine::MakeLabel(root, "", {}, "LevelText");
    };
    // Hidden at first, so that finding it active later means the manager has put it up.
    soon = &engine::MakeRect(canvas.object(), "Soon").object();
    soon->SetActive(false);
    // One template serves for all three page kinds, so the counts do not depend on which kind a
    // page gets. The pages end up as children of `content`.
    return view.object().Add<WorldMapManager>(WorldMapManager::Settings{.mapPageTemplate = page,
                                                                         .mapPage2Template = page,
                                                                         .mapPage3Template = page,
                                                                         .levelButtonTemplate = button,
                                                                         .levelCount = levels,
                                                                         .content = engine::Ref(view.content()->object()),
                                                                         .comingSoonPanel = engine::Ref(*soon)});
  }
  static std::string Text(engine::Object& button) { return button.FindDeep("LevelText")->Get<engine::Label>()->text(); }
  engine::Object* soon = nullptr;
};

// There is one button more than there are levels: 20 give 21, which fill 21 / 7 = 3 pages exactly.
TEST_F(WorldMapTest, TwentyLevelsMakeThreePagesOfButtonsOneToTwentyOne) {
  Prepare();
  Open("car_level_map");
  WorldMapManager& map = Map(20);
  // The map is not built in one go, so the test waits before asking whether it is finished; longer
  // maps below get longer waits.
  Wait(0.5);
  ASSERT_TRUE(map.mapBuildingFinished());
  EXPECT_EQ(map.mapCount(), 3);
  ASSERT_EQ(map.getLevels().size(), 21u);
  EXPECT_EQ(Text(*map.getLevels().front()), "1");
  EXPECT_EQ(Text(*map.getLevels().back()), "21");
  // Index 8 is level 9. Seven levels fill the first page, which leaves 9 - 7 = 2.
  EXPECT_EQ(map.getLevels()[8]->parent()->name(), "Loc2") << "level 9 sits on the second page's second place";
  EXPECT_FALSE(soon->activeSelf());
}

// The pages follow the level count, 301 / 7 = 43, while the buttons stop at 200. Level 200 is on
// page (200 - 1) / 7 = 28, counted from 0, so the sign hangs there and not on the last of the 43.
TEST_F(WorldMapTest, ThreeHundredLevelsStopAtTwoHundredWithTheSignOnTheLastPage) {
  Prepare();
  Open("car_level_map");
  WorldMapManager& map = Map(300);
  Wait(2.5);
  ASSERT_TRUE(map.mapBuildingFinished());
  EXPECT_EQ(map.mapCount(), 43);
  ASSERT_EQ(map.getLevels().size(), 200u);
  EXPECT_EQ(Text(*map.getLevels().back()), "200");
  EXPECT_TRUE(soon->activeSelf());
  EXPECT_EQ(soon->parent()->siblingIndex(), 28) << "on the page of level 200";
}

// The page is the stored number divided by seven, rounded down: 6 gives 0, 7 gives 1, 30 gives 4.
// Each pair gets a fresh folder, and the key is stored before the screen opens.
TEST_F(WorldMapTest, AStoredLevelCountsWholePagesOfSeven) {
  for (auto [level, page] : {std::pair{6, 0}, {7, 1}, {14, 2}, {30, 4}}) {
    Prepare({{WorldMapManager::kLevelKey, level}});
    Open("car_level_map");
    EXPECT_EQ(WorldMapManager::PageOfCurrentLevel(), page) << "level " << level;
    Stop();
  }
}

TEST_F(WorldMapTest, TheMiddleOfTheMapKeepsPagesTwelveToEighteenAndLetsTheirNeighboursGo) {
  Prepare();
  Open("car_level_map");
  // 203 levels make 204 buttons, and 204 / 7 = 29.1 rounds up to 30 pages.
  WorldMapManager& map = Map(203);
  Wait(2.0);
  ASSERT_EQ(map.mapCount(), 30);
  map.DisableAllMaps();
  // Button i * 7 is the first on page i; its parent is the place and the next one up the page.
  // Three pages on each side of the coming window are switched on by hand, so the test sees them
  // being switched off.
  for (int i : {9, 10, 11, 19, 20, 21}) map.getLevels()[static_cast<size_t>(i * 7)]->parent()->parent()->SetActive(true);
  // The window is three pages either way: 15 - 3 = 12 to 15 + 3 = 18.
  map.LevelsPagesController(15);
  engine::Object& content = *map.getLevels().front()->parent()->parent()->parent();
  for (int i = 0; i < 30; ++i) {
    const bool on = content.child(static_cast<size_t>(i)).activeSelf();
    EXPECT_EQ(on, i >= 12 && i <= 18) << "page " << i;
  }
  // Past the last page there is nothing to switch.
  map.LevelsPagesController(27);
  // Around 27 the window would reach page 30, but the last index is 29. The call has to stop there
  // and still switch page 29 on.
  EXPECT_TRUE(content.child(29).activeSelf());
}

// The wheel, the shop and the next level each open alone, the others closing; a treasure being won
// keeps the next level's popup shut.
TEST_F(OldScreenTest, EachPopupOfTheMapOpensAloneAndATreasureHoldsTheNextLevelBack) {
  Prepare();
  Open("car_level_map");
  engine::Canvas& canvas = engine::MakeCanvas(Scene(), "Popups");
  // Each panel holds a child under the window name it is given, because the shop's is called
  // "ShopBG" and the others' "Window". Panels start closed.
  auto panel = [&](const char* name, const char* window) {
    engine::Object& o = engine::MakeRect(canvas.object(), name).object();
    engine::MakeRect(o, window);
    o.SetActive(false);
    return &o;
  };
  engine::Object* wheel = panel("Wheel Panel", "Window");
  engine::Object* shop = panel("Shop Panel", "ShopBG");
  engine::Object* lives = panel("Lives Panel", "Window");
  engine::Object* next = panel("Next Panel", "Window");
  // Opened by hand, so there is something for the shop's opening to close.
  lives->SetActive(true);
  // Only the panels are set: popups are handled without any levels or pages.
  auto& map = engine::MakeRect(canvas.object(), "Map").object().Add<WorldMapManager>(WorldMapManager::Settings{
      .nextLevelPanel = engine::Ref(*next), .spinnerPanel = engine::Ref(*wheel), .shopPanel = engine::Ref(*shop), .moreLivesPanel = engine::Ref(*lives)});
  map.ShopButtonOnClick();
  EXPECT_TRUE(shop->activeSelf());
  EXPECT_FALSE(lives->activeSelf());
  // The test puts no PanelAnimator on the window, so opening the shop must have added it and begun
  // the pop-up state.
  EXPECT_EQ(shop->FindDeep("ShopBG")->Get<PanelAnimator>()->state(), "PopUpWindowAnim");
  map.SpinnerButtonOnClick();
  EXPECT_TRUE(wheel->activeSelf());
  EXPECT_FALSE(shop->activeSelf());
  map.SetWinningTreasure(true);
  // This call must do nothing while the treasure is being won; the same call after the flag is
  // cleared opens the panel, so the flag alone held it back.
  map.NextLevelPanelActivator();
  EXPECT_FALSE(next->activeSelf());
  map.SetWinningTreasure(false);
  map.setNextLevelIndex(7);
  map.NextLevelPanelActivator();
  EXPECT_TRUE(next->activeSelf());
  map.NextLevelExitButtonOnClick();
  EXPECT_FALSE(next->activeSelf());
}

}  // namespace
}  // namespace car_race::testing
