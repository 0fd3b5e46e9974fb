// The older car screens' rules on the scenes as the game builds them: the capability rows' prices
// and locks, a purchase the purse cannot pay, the level grid's three looks, a map's level kept
// within its count, and the old carousel that shuffles its pictures.
#include <gtest/gtest.h>

#include "car_race_fixture.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/popup.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_builders.h"
#include "minigames/car_race/menus/car_menus.h"

namespace car_race::testing {
namespace {

// Starts the garage or the maps scene on stored keys, presses its menus through their own methods,
// and compares what the rows, cells and pictures show with what the store keeps. Purchases run
// through the shared coin total: a menu reads it when clicked, and writes the new total and the
// level or lock. Where a menu acts on the picked page, Select has to come before ControlClicked.
// Helpers look components up in the running scene, so they work only after Open.
class CarMenusTest : public CarRaceTest {
 protected:
  void Open(const std::string& scene, const std::vector<std::pair<std::string, int>>& ints = {},
            const std::vector<std::pair<std::string, std::string>>& texts = {}) {
    // Set before Start, which copies it into the run's options.
    startScene = scene;
    Start("Lunabel", ints, texts);
    Wait(0.5);
  }
  CapabilityControl& Row(const std::string& name) {
    for (auto* row : Scene().FindObjectsOfType<CapabilityControl>(true))
      if (row->object().name() == name) return *row;
    // A reference cannot stand for a missing row, so a wrong name ends the test here with the name
    // in the message.
    throw std::runtime_error("no row " + name);
  }
  std::string Price(CapabilityControl& row) { return row.object().GetInChildren<engine::Label>(true)->text(); }
  bool Usable(CapabilityControl& row) { return row.object().Get<engine::CanvasGroup>()->interactable(); }
  CarSelectionMenu& Garage() { return *Scene().FindObjectOfType<CarSelectionMenu>(true); }
  /// The pressed button, as a tap would leave it.
  void Select(const std::string& path) { Scene().Find(path)->Get<engine::Button>()->Select(); }
  int Coins() { return engine::Prefs::GetInt(kTotalCoinsKey, 0); }
};

// A level costs 100 times itself plus 100: level 3 asks 400 and level 4 asks 500. With 699 coins
// the first purchase leaves 299, too few for the second.
TEST_F(CarMenusTest, ARowCostsItsNextLevelAndRefusesWhatThePurseCannotPay) {
  Open("car_garage", {{"total_coins", 699}, {"coral_racer_speed", 3}});
  CapabilityControl& speed = Row("speed");
  EXPECT_EQ(speed.capLevel, 3);
  EXPECT_EQ(speed.CurrentLevelCost(), 400);
  EXPECT_EQ(Price(speed), "400");
  EXPECT_TRUE(Usable(speed));
  EXPECT_EQ(speed.capLevels.size(), 8u) << "more levels than a default car's five";

  Garage().IncrementSpeed();
  EXPECT_EQ(speed.capLevel, 4);
  EXPECT_EQ(engine::Prefs::GetInt("coral_racer_speed", 0), 4);
  EXPECT_EQ(Coins(), 299);
  EXPECT_EQ(Price(speed), "500");

  Garage().IncrementSpeed();
  EXPECT_EQ(speed.capLevel, 4) << "299 coins do not pay 500";
  EXPECT_EQ(Coins(), 299);
  // The popup comes about a second after the refusal, so checking at once would find it closed.
  Wait(1.2);
  auto* popup = Scene().FindObjectOfType<GetCoinsPopup>(true)->Get<engine::Popup>();
  EXPECT_TRUE(popup->isOpen()) << "a second later the get-coins popup is offered";
}

// The stored choice stays on the locked car; only its rows are shut and left without a price. The
// purse holds exactly the 1500 asked, so the purchase must accept an equal sum and leave 0.
TEST_F(CarMenusTest, ALockedCarsRowsShowNoPriceAndABoughtCarOpensThem) {
  Open("car_garage", {{"total_coins", 1500}}, {{"selected_car", "lilac_racer"}});
  Wait(0.3);
  EXPECT_EQ(engine::Prefs::GetString("selected_car", ""), "lilac_racer");
  CapabilityControl& jump = Row("jump");
  EXPECT_FALSE(Usable(jump));
  EXPECT_EQ(Price(jump), "");
  auto* lock = Scene().FindByName("lilac_racer")->Find("Lock");
  EXPECT_TRUE(lock->activeSelf());
  EXPECT_EQ(lock->GetInChildren<engine::Label>(true)->text(), "1500");

  Select("Garage/Cars/Pages/Content/lilac_racer");
  Garage().ControlClicked();
  Wait(0.1);
  EXPECT_TRUE(Logged(R"("name":"car_unlock","parameter":"id","value":"lilac_racer")"));
  EXPECT_EQ(Coins(), 0);
  // The default of 1 makes a key that was never written fail here.
  EXPECT_EQ(engine::Prefs::GetInt("lilac_racer_locked", 1), 0);
  EXPECT_FALSE(lock->activeSelf());
  EXPECT_TRUE(Usable(jump));
  EXPECT_EQ(Price(jump), std::to_string(jump.capLevel * 100 + 100));
}

// An unknown name is replaced in the store too, so the page, the rows and the saved choice agree
// on the first car.
TEST_F(CarMenusTest, AChosenCarWithoutARecordShowsTheFirstCar) {
  Open("car_garage", {}, {{"selected_car", "old_racer"}});
  Wait(0.3);
  EXPECT_EQ(engine::Prefs::GetString("selected_car", ""), "coral_racer");
  EXPECT_EQ(Scene().FindObjectOfType<engine::ScrollView>(true)->page(), 0);
  EXPECT_EQ(Row("speed").capLevel, 5);
}

TEST_F(CarMenusTest, TheLevelGridShowsDoneCurrentAndLockedLevels) {
  Open("car_maps", {{"city_level", 4}});
  auto* grid = Scene().FindObjectOfType<LevelGrid>(true);
  ASSERT_NE(grid, nullptr);
  for (const auto& cell : grid->grid().buttons) {
    // A cell's object is named by its level number, and its first child is the number shown on it.
    const int n = std::stoi(cell->object().name());
    const std::string sprite = cell->object().Get<engine::Image>()->spriteName();
    const bool number = cell->object().child(0).activeSelf();
    SCOPED_TRACE(n);
    if (n < 4) {
      EXPECT_EQ(sprite, "carrace/cr_level_cell_done");
    } else if (n == 4) {
      EXPECT_EQ(sprite, "carrace/cr_level_cell_current");
    } else {
      EXPECT_EQ(sprite, "carrace/cr_level_cell_locked");
    }
    EXPECT_EQ(number, n <= 4);
    EXPECT_EQ(cell->interactable(), n <= 4);
  }
  // The lock of the map outweighs the level reached: levels 1 to 4 could be played before the
  // refresh and cannot after it.
  MapsInfo::Instance()->GetMapInfo("city")->Locked(true);
  grid->RefreshGrid();
  for (const auto& cell : grid->grid().buttons) EXPECT_FALSE(cell->interactable()) << "a locked map's levels cannot be played";
}

TEST_F(CarMenusTest, AMapPastItsLastLevelChoosesItsLastLevel) {
  // 10 is the last level itself and 12 lies beyond it; both must store 10.
  for (int reached : {10, 12}) {
    Open("car_maps", {{"nature_level", reached}});
    Select("Maps/Map Screen/Map Panel/Pages/Content/nature");
    Scene().FindObjectOfType<MapSelectionMenu>(true)->ControlClicked();
    EXPECT_EQ(engine::Prefs::GetInt(kSelectedLevelKey, 0), 10) << reached;
    // The run is ended before the next Open, because Start builds the new one before its
    // assignment would drop the old one.
    Note(play->Quit());
    play.reset();
  }
}

TEST_F(CarMenusTest, ALockedMapIsRefusedUntilThePursePaysThenItsLevelsOpen) {
  Open("car_maps", {{"total_coins", 300}});
  MapInfo* nature = MapsInfo::Instance()->GetMapInfo("nature");
  // The price and lock are set on the live record after the scene has opened, so the menu must
  // read them at the click.
  nature->cost = 500;
  nature->Locked(true);
  auto& maps = *Scene().FindObjectOfType<MapSelectionMenu>(true);
  Select("Maps/Map Screen/Map Panel/Pages/Content/nature");
  maps.ControlClicked();
  Wait(0.1);
  EXPECT_TRUE(Logged(R"("name":"locked_map","parameter":"click","value":"nature")"));
  EXPECT_EQ(engine::Prefs::GetInt("nature_locked", 0), 1);
  EXPECT_EQ(Coins(), 300);
  // The same map is still selected, so only the larger purse differs between the two clicks.
  engine::Prefs::SetInt(kTotalCoinsKey, 500);
  maps.ControlClicked();
  Wait(0.1);
  EXPECT_TRUE(Logged(R"("name":"map_unlock","parameter":"id","value":"nature")"));
  EXPECT_EQ(engine::Prefs::GetInt("nature_locked", 1), 0);
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(Scene().FindObjectOfType<foundation::SceneController>(true)->currentMenuIndex(), 0) << "buying does not go on by itself";
}

TEST_F(CarMenusTest, TheFirstMapNotPlayedThroughIsChosenWhenNoneIs) {
  // Level 10 is the city's last, so reaching it counts as played through and the choice moves on
  // to the next map.
  Open("car_maps", {{"city_level", 10}});
  EXPECT_EQ(engine::Prefs::GetString(kSelectedMapKey, ""), "nature");
}

TEST_F(CarMenusTest, TheOldCarouselShufflesTheEndPictureToTheOtherEnd) {
  Open("car_maps");
  engine::Canvas& canvas = *Scene().FindObjectOfType<engine::Canvas>(true);
  auto& root = engine::MakeRect(canvas.object(), "Carousel");
  for (const char* page : {"carrace/cr_map_page_1", "carrace/cr_map_page_2", "carrace/cr_map_page_3"}) engine::MakeImage(root.object(), page);
  // The pictures are made before the component is added, which finds them under its root right
  // away.
  auto& carousel = root.object().Add<MapSelectionMenu_>(MapSelectionMenu_::Settings{.mapsRoot = engine::Ref(root.object())});
  ASSERT_EQ(carousel.maps().size(), 3u);
  carousel.RightButtonClicked();
  // Caught in mid-slide: the order is checked only after the longer wait, when the picture has
  // come back.
  Wait(0.15);
  EXPECT_LT(root.object().child(2).Get<engine::RectTransform>()->anchoredPosition().y, 0.0f) << "the last picture slides away";
  Wait(0.8);
  EXPECT_EQ(root.object().child(0).name(), "cr_map_page_3");
  // The component's own list must be reordered along with the children, or the next press would
  // move the wrong picture.
  EXPECT_EQ(carousel.maps().front()->object().name(), "cr_map_page_3");
  EXPECT_NEAR(root.object().child(0).Get<engine::RectTransform>()->anchoredPosition().y, 0.0f, 1e-3) << "and comes back";
  carousel.LeftButtonClicked();
  Wait(1.0);
  EXPECT_EQ(root.object().child(2).name(), "cr_map_page_3");
}

}  // namespace
}  // namespace car_race::testing
