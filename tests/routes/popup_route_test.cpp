// The town's popups on a 4:3, a 16:9 and a 21:9 screen, played by pointer: each opens, lies
// whole on the screen with its close control, takes every press behind it, and closes by that
// control. Screenshots of each go to the build folder's shots.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/game.h"
#include "economy/drops/drops_controller.h"
#include "engine/core/engine.h"
#include "engine/runtime/playtest.h"
#include "engine/storage/prefs.h"
#include "garage_entry.h"
#include "foundation/save/save_system.h"
#include "pond/pond_game.h"
#include "route_support.h"

namespace {

struct Size {
  const char* name;
  int width, height;
};

class PopupRoute : public ::testing::TestWithParam<Size> {
 protected:
  /// Starts on the street with these coins, by way of the splash when told (which brings the
  /// more-apps button).
  void Start(int coins, bool throughSplash = false,
             const std::string& friends = R"([{"name":0},{"name":1}],"purchasedBuildings":{"buildings":[11]})",
             std::vector<app::RegisterGame> games = {}) {
    const Size size = GetParam();
    auto dir = routes::Fresh(std::string("popups-") + size.name);
    {
      engine::PreferenceStore prefs(dir);
      prefs.SetString("UserSaver", R"({"coins":)" + std::to_string(coins) + R"(,"characters":)" + friends + "}");
      prefs.SetString("game_config", R"({"FirstScene":"TownScene"})");
      prefs.SetInt("rc_characters_count", 1);
      prefs.Save();
    }
    engine::RunOptions o = routes::Options(dir, size.width, size.height);
    if (!throughSplash) o.scene = "TownScene";
    p = std::make_unique<engine::Playtest>(o, app::Game(std::move(games)));
    ASSERT_TRUE(p->ok()) << p->error();
    Wait(2.0);
    for (int i = 0; i < 60 && scene != "TownScene"; ++i) Wait(0.25);
    ASSERT_EQ(scene, "TownScene");
    Wait(1.0);
  }
  void TearDown() override {
    if (p) Keep(p->Quit());
    for (const auto& e : errors) ADD_FAILURE() << e;
  }

  engine::PlaytestAnswer Keep(engine::PlaytestAnswer a) {
    errors.insert(errors.end(), a.errors.begin(), a.errors.end());
    scene = a.scene;
    return a;
  }
  void Wait(double s) { Keep(p->Wait(s)); }
  std::vector<engine::PlaytestTarget> Targets() { return Keep(p->Targets()).targets; }
  const engine::PlaytestTarget* Target(const std::string& suffix) {
    Keep(p->Targets());
    return p->FindTarget(suffix);
  }
  void Shot(const std::string& what) {
    std::filesystem::create_directories(PUDDLEWICK_BUILD_DIR "/shots");
    Keep(p->Shot(std::string(PUDDLEWICK_BUILD_DIR) + "/shots/popup_" + what + "_" + GetParam().name + ".png"));
  }
  bool OnScreen(const engine::PlaytestTarget& t) const {
    const Size size = GetParam();
    return t.x - t.w / 2 >= -1 && t.y - t.h / 2 >= -1 && t.x + t.w / 2 <= size.width + 1 && t.y + t.h / 2 <= size.height + 1;
  }

  /// Drags the street by the sky until the building stands well inside the screen.
  void ScrollTo(const std::string& building) {
    const Size size = GetParam();
    for (int attempt = 0; attempt < 12; ++attempt) {
      const engine::PlaytestTarget* t = Target(building);
      if (t && t->x > 100 && t->x < size.width - 100) break;
      float way = attempt < 6 ? 1.0f : -1.0f, middle = size.width / 2.0f;
      Keep(p->Drag(middle - 300 * way, size.height * 0.3f, middle + 300 * way, size.height * 0.3f, 0.4));
      Wait(1.5);
    }
  }

  /// The popup `popup` is up with its control `control` whole on the screen, and nothing
  /// outside it answers a press; its picture is kept as `what`.
  void ExpectAlone(const std::string& popup, const std::string& control, const std::string& what) {
    const engine::PlaytestTarget* c = Target(popup + "/" + control);
    ASSERT_NE(c, nullptr) << what << ": its control can be pressed";
    EXPECT_TRUE(OnScreen(*c)) << what << ": its control lies on the screen at " << c->x << "," << c->y;
    for (const auto& t : Targets()) {
      if (t.path.find(popup) == std::string::npos) ADD_FAILURE() << what << ": " << t.path << " answers behind the popup";
    }
    Shot(what);
  }

  /// Opens a popup by tapping `opener`; then its close control `close` lies whole on the screen,
  /// nothing outside `popup` answers a press, and the close control puts it away.
  void OpenAndClose(const std::string& opener, const std::string& popup, const std::string& close, const std::string& what) {
    const engine::PlaytestTarget* open = Target(opener);
    ASSERT_NE(open, nullptr) << opener;
    Keep(p->Tap(open->x, open->y));
    Wait(1.0);
    const engine::PlaytestTarget* cross = Target(popup + "/" + close);
    ASSERT_NE(cross, nullptr) << what << ": its close control can be pressed";
    EXPECT_TRUE(OnScreen(*cross)) << what << ": its close control lies on the screen at " << cross->x << "," << cross->y;
    for (const auto& t : Targets()) {
      if (t.path.find(popup) == std::string::npos && t.path.find("More Apps") == std::string::npos)
        ADD_FAILURE() << what << ": " << t.path << " answers behind the popup";
    }
    Shot(what);
    const engine::PlaytestTarget again = *Target(popup + "/" + close);
    Keep(p->Tap(again.x, again.y));
    Wait(1.0);
    EXPECT_EQ(Target(popup + "/" + close), nullptr) << what << " closed by its own control";
    EXPECT_EQ(scene, "TownScene");
  }

  std::unique_ptr<engine::Playtest> p;
  std::vector<std::string> errors;
  std::string scene;
};

TEST_P(PopupRoute, EveryTownPopupFitsTheScreenAndClosesByItsOwnControl) {
  Start(1000, true);
  OpenAndClose("/Shop", "ShopPopUp", "Window/Close", "shop");
  OpenAndClose("BookButton", "RewardBook", "Spread/Close", "book");
  OpenAndClose("More Apps Button", "More Apps/Grid", "Panel/Close", "more_apps");
  ScrollTo("Building Garage");
  OpenAndClose("Building Garage", "ChoosingPopUp", "Window/Close", "choose_a_friend");
}

// A garage resident picked from the popup: the score alert fits, holds the street, and its OK
// lets the game in.
TEST_P(PopupRoute, TheScoreAlertFitsAndItsOkLetsTheGameIn) {
  Start(100, false, R"([{"name":7,"clothers":[],"carriedPrizes":[]}],"purchasedBuildings":{"buildings":[11]})");
  ScrollTo("Building Garage");
  const engine::PlaytestTarget* garage = Target("Building Garage");
  ASSERT_NE(garage, nullptr);
  Keep(p->Tap(garage->x, garage->y));
  Wait(1.0);
  std::optional<engine::PlaytestTarget> slot;
  for (const auto& t : Targets())
    if (t.path.find("ChoosingPopUp") != std::string::npos && t.path.find("/Slot ") != std::string::npos && !slot) slot = t;
  ASSERT_TRUE(slot) << "Dabbit is offered";
  Keep(p->Tap(slot->x, slot->y));
  Wait(1.5);
  ExpectAlone("Alert", "OK", "score_alert");
  const engine::PlaytestTarget ok = *Target("Alert/OK");
  Keep(p->Tap(ok.x, ok.y));
  for (int i = 0; i < 20 && scene == "TownScene"; ++i) Wait(0.25);
  EXPECT_EQ(scene, "Garage") << "the alert's OK lets the game in";
}

// A game finished from its building: back on the street the drop's prize shows in the reward
// popup, which takes every press behind it and, closed by its own control, gives the prize.
TEST_P(PopupRoute, AFinishedGameBringsTheRewardPopupThatGivesItsPrize) {
  Start(100, false, R"([{"name":1,"clothers":[],"carriedPrizes":[]}],"purchasedBuildings":{"buildings":[5]})",
        {pond::RegisterScenes});
  // The dice are loaded: the designer's chance of a drop made a sure one.
  p->game().engine().appContext().Resolve<economy::DropsController>().dropChance = 100;
  const foundation::UserData& user = p->game().engine().appContext().Resolve<foundation::SaveSystem>().userData;
  const size_t owned = user.decorNames.size() + user.customizationPartNames.size();
  ScrollTo("Building Pizza");
  const engine::PlaytestTarget* pizza = Target("Building Pizza");
  ASSERT_NE(pizza, nullptr);
  Keep(p->Tap(pizza->x, pizza->y));
  Wait(1.0);
  std::optional<engine::PlaytestTarget> slot;
  for (const auto& t : Targets())
    if (t.path.find("ChoosingPopUp") != std::string::npos && t.path.find("/Slot ") != std::string::npos && !slot) slot = t;
  ASSERT_TRUE(slot) << "Tibbet is offered";
  Keep(p->Tap(slot->x, slot->y));
  Wait(1.0);
  if (const engine::PlaytestTarget* ok = Target("Alert/OK")) Keep(p->Tap(ok->x, ok->y));
  for (int i = 0; i < 20 && scene != pond::kPondScene; ++i) Wait(0.25);
  ASSERT_EQ(scene, pond::kPondScene);
  const engine::PlaytestTarget* star = nullptr;
  for (int i = 0; i < 8 && !star; ++i) {
    Wait(0.5);
    star = Target("Star");
  }
  ASSERT_NE(star, nullptr) << "the game's one thing to catch";
  Keep(p->Tap(star->x, star->y));
  for (int i = 0; i < 20 && scene != "TownScene"; ++i) Wait(0.25);
  ASSERT_EQ(scene, "TownScene");
  Wait(1.5);
  ExpectAlone("RewardPopUp", "Window/Close", "reward");
  EXPECT_EQ(user.decorNames.size() + user.customizationPartNames.size(), owned) << "given when the child closes it";
  const engine::PlaytestTarget close = *Target("RewardPopUp/Window/Close");
  Keep(p->Tap(close.x, close.y));
  Wait(1.0);
  EXPECT_EQ(Target("RewardPopUp/Window/Close"), nullptr) << "closed by its own control";
  EXPECT_EQ(user.decorNames.size() + user.customizationPartNames.size(), owned + 1) << "the prize is the child's";
  EXPECT_NE(Target("/Shop"), nullptr) << "the street answers again";
}

// With the shop open, a tap or a drag where the crossing lies reaches nothing: the shop stays up,
// the street stays where it was and no friend or building answers.
TEST_P(PopupRoute, WithTheShopOpenATapOrADragOnTheCrossingDoesNothing) {
  Start(1000);
  Keep(p->Wait(0.1));
  engine::Object* crossing = nullptr;
  for (int i = 0; i < 4 && !crossing; ++i) crossing = p->game().engine().activeScene().FindByName("Crossing " + std::to_string(i));
  ASSERT_NE(crossing, nullptr);
  const engine::PlaytestTarget* shop = Target("/Shop");
  ASSERT_NE(shop, nullptr);
  Keep(p->Tap(shop->x, shop->y));
  Wait(1.0);
  engine::Object* street = p->game().engine().activeScene().FindByName("Main Camera");
  ASSERT_NE(street, nullptr);
  const float cameraX = street->transform().position().x;
  const Size size = GetParam();
  // The crossing lies on the road, under the shop's shade: its place at every part of the road.
  for (float x : {0.2f, 0.5f, 0.8f}) {
    Keep(p->Tap(size.width * x, size.height * 0.86f));
    Wait(0.5);
  }
  // A finger drawn along the road, which scrolls the street when nothing covers it.
  Keep(p->Drag(size.width * 0.3f, size.height * 0.86f, size.width * 0.7f, size.height * 0.86f, 0.4));
  Wait(1.0);
  EXPECT_EQ(scene, "TownScene");
  EXPECT_FLOAT_EQ(street->transform().position().x, cameraX) << "the street did not move under the shop";
  EXPECT_NE(Target("ShopPopUp/Window/Close"), nullptr) << "the shop is still open";
  EXPECT_EQ(Target("ChoosingPopUp/Window/Close"), nullptr) << "no building answered under the shop";
}

// The two wheels' screens: every control lies on the screen at every size, and the back button
// takes the child back to the street.
TEST_P(PopupRoute, EachWheelFitsAndItsBackLeads) {
  const Size size = GetParam();
  for (const char* wheel : {"WheelOfFourtune", "FerrisWheel"}) {
    SCOPED_TRACE(wheel);
    auto dir = routes::Fresh(std::string("popups-wheel-") + wheel + "-" + size.name);
    {
      engine::PreferenceStore prefs(dir);
      // The friend who rides, as its building's popup chose.
      prefs.SetString("UserSaver", R"({"coins":400,"characters":[{"name":0,"clothers":[],"carriedPrizes":[]}],)"
                                   R"("gameData":{"gameBuilding":3,"gameCharacter":0},)"
                                   R"("freeSpinData":{"spinCount":2,"freeSpinDate":"2027-01-29T09:00:00.0000000+01:00",)"
                                   R"("spinnerOpenDate":"2027-01-30T09:00:00.0000000+01:00","isReceived":false}})");
      prefs.SetInt("rc_characters_count", 1);
      prefs.Save();
    }
    // The fortune wheel from the street's button; the ferris wheel from its building, with the
    // friend who rides picked in its popup.
    const bool fortune = std::string(wheel) == "WheelOfFourtune";
    engine::RunOptions o = routes::Options(dir, size.width, size.height);
    o.scene = "TownScene";
    p = std::make_unique<engine::Playtest>(o, app::Game());
    ASSERT_TRUE(p->ok()) << p->error();
    Wait(1.5);
    if (fortune) {
      const engine::PlaytestTarget* button = Target("Fortune Wheel");
      ASSERT_NE(button, nullptr);
      Keep(p->Tap(button->x, button->y));
    } else {
      routes::EnterBuilding(*p, [this](engine::PlaytestAnswer a) { return Keep(a); }, "Ferris Wheel", wheel, size.width, size.height);
    }
    for (int i = 0; i < 10 && scene != wheel; ++i) Wait(0.5);
    ASSERT_EQ(scene, wheel);
    Wait(1.0);
    for (const auto& t : Targets()) EXPECT_TRUE(OnScreen(t)) << t.path << " lies on the screen";
    Shot(fortune ? "fortune_wheel" : "ferris_wheel");
    const engine::PlaytestTarget* back = Target("Back");
    ASSERT_NE(back, nullptr);
    Keep(p->Tap(back->x, back->y));
    for (int i = 0; i < 10 && scene != "TownScene"; ++i) Wait(0.5);
    EXPECT_EQ(scene, "TownScene");
    Keep(p->Quit());
    p.reset();
  }
}

// The question a game's home button asks: whole on the screen, nothing of the game answers under
// it, and its own Continue puts it away with the game still there.
TEST_P(PopupRoute, TheExitPopupFitsAndContinueGoesBackToTheGame) {
  const Size size = GetParam();
  auto dir = routes::Fresh(std::string("popups-exit-") + size.name);
  {
    engine::PreferenceStore prefs(dir);
    prefs.SetString("UserSaver", R"({"coins":40,"characters":[{"name":0,"clothers":[],"carriedPrizes":[]}],)"
                                 R"("gameData":{"gameBuilding":11,"gameCharacter":0,"targetCount":0}})");
    prefs.Save();
  }
  engine::RunOptions o = routes::Options(dir, size.width, size.height);
  o.scene = "Garage";
  o.character = "Torvik";
  p = std::make_unique<engine::Playtest>(o, app::Game());
  ASSERT_TRUE(p->ok()) << p->error();
  Wait(5.0);
  const engine::PlaytestTarget* home = Target("GameView/Home");
  ASSERT_NE(home, nullptr);
  EXPECT_TRUE(OnScreen(*home));
  Keep(p->Tap(home->x, home->y));
  Wait(1.0);
  ExpectAlone("ExitPopup", "Window/Continue", "exit");
  const engine::PlaytestTarget* exit = Target("ExitPopup/Window/Exit");
  ASSERT_NE(exit, nullptr);
  EXPECT_TRUE(OnScreen(*exit));
  const engine::PlaytestTarget stay = *Target("ExitPopup/Window/Continue");
  Keep(p->Tap(stay.x, stay.y));
  Wait(1.0);
  EXPECT_EQ(Target("ExitPopup/Window/Continue"), nullptr) << "closed by its own control";
  EXPECT_EQ(scene, "Garage");
  EXPECT_NE(Target("GameView/Home"), nullptr) << "the game answers again";
}

// The result popup at a game's end (the memory game's time running out): it lies whole on the
// screen, takes every press behind it, and its own button collects the coins and leaves.
TEST_P(PopupRoute, TheResultPopupFitsAndItsButtonLeaves) {
  const Size size = GetParam();
  auto dir = routes::Fresh(std::string("popups-result-") + size.name);
  {
    engine::PreferenceStore prefs(dir);
    prefs.SetString("UserSaver", R"({"coins":40,"characters":[{"name":9,"clothers":[],"carriedPrizes":[]}]})");
    prefs.Save();
  }
  engine::RunOptions o = routes::Options(dir, size.width, size.height);
  o.scene = "MemoryGame";
  o.character = "Lunabel";
  p = std::make_unique<engine::Playtest>(o, app::Game());
  ASSERT_TRUE(p->ok()) << p->error();
  const engine::PlaytestTarget* take = nullptr;
  for (int i = 0; i < 80 && !take; ++i) {
    Wait(0.5);
    take = Target("ResultView/Window/GetCoins");
  }
  ASSERT_NE(take, nullptr) << "the time runs out";
  Wait(1.0);  // the popup has popped open
  ExpectAlone("ResultView", "Window/GetCoins", "result");
  const engine::PlaytestTarget again = *Target("ResultView/Window/GetCoins");
  Keep(p->Tap(again.x, again.y));
  for (int i = 0; i < 16 && scene == "MemoryGame"; ++i) Wait(0.5);
  EXPECT_NE(scene, "MemoryGame") << "the button leaves the game";
  EXPECT_EQ(Target("ResultView/Window/GetCoins"), nullptr);
}

// A palm and a finger on the shop: nothing behind it answers, and it still closes by its cross.
TEST_P(PopupRoute, TwoFingersOnTheShopReachNothingBehindIt) {
  Start(1000);
  const engine::PlaytestTarget* shop = Target("/Shop");
  ASSERT_NE(shop, nullptr);
  Keep(p->Tap(shop->x, shop->y));
  Wait(1.0);
  const Size size = GetParam();
  // The street's crossing, a building and the friends lie under the shade here.
  for (float x : {0.1f, 0.5f, 0.9f}) {
    Keep(p->Down(size.width * x, size.height * 0.85f, 0));
    Keep(p->Down(size.width * (1.0f - x), size.height * 0.15f, 1));
    Wait(0.1);
    Keep(p->Up(1));
    Keep(p->Up(0));
    Wait(0.6);
  }
  EXPECT_EQ(scene, "TownScene");
  EXPECT_EQ(Target("ChoosingPopUp/Window/Close"), nullptr) << "no building answered under the shop";
  const engine::PlaytestTarget* cross = Target("ShopPopUp/Window/Close");
  ASSERT_NE(cross, nullptr) << "the shop is still open";
  Keep(p->Tap(cross->x, cross->y));
  Wait(1.0);
  EXPECT_EQ(Target("ShopPopUp/Window/Close"), nullptr);
}

// Too few coins for a card: the no-money popup over the shop, each closed by its own cross.
TEST_P(PopupRoute, TheNoMoneyPopupOverTheShopFitsAndCloses) {
  Start(10);
  const engine::PlaytestTarget* shop = Target("/Shop");
  ASSERT_NE(shop, nullptr);
  Keep(p->Tap(shop->x, shop->y));
  Wait(1.0);
  std::optional<engine::PlaytestTarget> buy;
  for (const auto& t : Targets())
    if (t.path.find("ShopPopUp") != std::string::npos && t.path.ends_with("/Buy") && !buy) buy = t;
  ASSERT_TRUE(buy) << "a card to buy";
  Keep(p->Tap(buy->x, buy->y));
  Wait(1.0);
  const engine::PlaytestTarget* cross = Target("NoMoneyPopUp/Window/Close");
  ASSERT_NE(cross, nullptr) << "the no-money popup is up";
  EXPECT_TRUE(OnScreen(*cross));
  Shot("no_money");
  Keep(p->Tap(cross->x, cross->y));
  Wait(1.0);
  EXPECT_EQ(Target("NoMoneyPopUp/Window/Close"), nullptr);
  OpenAndClose("ShopPopUp/Window/Tabs/Energy", "ShopPopUp", "Window/Close", "shop_energy");
  const engine::PlaytestTarget* again = Target("/Shop");
  ASSERT_NE(again, nullptr);
  Keep(p->Tap(again->x, again->y));
  Wait(1.0);
  OpenAndClose("ShopPopUp/Window/Tabs/Characters", "ShopPopUp", "Window/Close", "shop_characters");
}

INSTANTIATE_TEST_SUITE_P(Screens, PopupRoute,
                         ::testing::Values(Size{"1024x768", 1024, 768}, Size{"1280x720", 1280, 720},
                                           Size{"2520x1080", 2520, 1080}),
                         [](const ::testing::TestParamInfo<Size>& info) {
                           std::string n = info.param.name;
                           return "w" + n.substr(0, n.find('x'));
                         });

}  // namespace
