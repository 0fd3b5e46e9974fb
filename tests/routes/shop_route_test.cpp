// The town's shop played by pointer alone: a friend bought with coins goes to the apartment, a
// card the purse cannot pay opens the no-money popup, spins come after paying or after the
// advert of the free card.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/game.h"
#include "engine/runtime/playtest.h"
#include "engine/storage/prefs.h"
#include "route_support.h"

namespace {

using routes::Fresh;

constexpr const char* kAllFriends =
    R"([{"name":0},{"name":1},{"name":2},{"name":3},{"name":4},{"name":5},{"name":7},{"name":9},{"name":11}])";

/// Starts in the town with these coins and these friends at home.
engine::RunOptions InTown(const std::filesystem::path& dir, int coins, const std::string& friends) {
  {
    engine::PreferenceStore prefs(dir);
    prefs.SetString("UserSaver", R"({"coins":)" + std::to_string(coins) + R"(,"characters":)" + friends + "}");
    prefs.Save();
  }
  engine::RunOptions o = routes::Options(dir);
  o.scene = "TownScene";
  return o;
}

void Collect(std::vector<std::string>& errors, const engine::PlaytestAnswer& a) {
  errors.insert(errors.end(), a.errors.begin(), a.errors.end());
}

/// The buy buttons of the shop's cards on screen, left to right.
std::vector<engine::PlaytestTarget> BuyButtons(engine::Playtest& p) {
  std::vector<engine::PlaytestTarget> out;
  for (const auto& t : p.Targets().targets) {
    if (t.path.find("ShopPopUp") != std::string::npos && t.path.ends_with("/Buy")) out.push_back(t);
  }
  std::sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.x < b.x; });
  return out;
}

/// Taps the town's shop button and lets the cards fill.
std::vector<engine::PlaytestTarget> OpenShop(engine::Playtest& p, std::vector<std::string>& errors) {
  const engine::PlaytestTarget* shop = p.FindTarget("/Shop");
  if (!shop) {
    ADD_FAILURE() << "the town shows its shop button";
    return {};
  }
  Collect(errors, p.Tap(shop->x, shop->y));
  Collect(errors, p.Wait(0.6));
  return BuyButtons(p);
}

nlohmann::json Saved(const std::filesystem::path& dir) {
  engine::PreferenceStore after(dir);
  return nlohmann::json::parse(after.GetString("UserSaver"));
}

TEST(ShopRoute, AFriendBoughtInTheTownGoesToTheApartmentAndThePriceIsSaved) {
  auto dir = Fresh("shop-friend");
  engine::Playtest p(InTown(dir, 1000, R"([{"name":0},{"name":1}])"), app::Game());
  ASSERT_TRUE(p.ok()) << p.error();
  std::vector<std::string> errors;
  Collect(errors, p.Wait(2.0));
  std::vector<engine::PlaytestTarget> cards = OpenShop(p, errors);
  ASSERT_GE(cards.size(), 2u) << "the friends tab opens with the missing friends";
  Collect(errors, p.Tap(cards[0].x, cards[0].y));  // Dunmo, the first friend card
  auto arrived = p.Wait(3.0);
  Collect(errors, arrived);
  EXPECT_EQ(arrived.scene, "ApartmentScene");
  // Dunmo walks into the room and is the child's from now on.
  Collect(errors, p.Wait(6.0));
  engine::Object* dunmo = p.game().engine().activeScene().FindByName("Dunmo");
  ASSERT_TRUE(dunmo) << "Dunmo came into the apartment";
  EXPECT_TRUE(dunmo->activeInHierarchy());
  p.Quit();
  nlohmann::json saved = Saved(dir);
  EXPECT_EQ(saved["coins"].get<int>(), 600);
  bool owned = false;
  for (const auto& c : saved["characters"]) owned = owned || c.value("name", -1) == 2;
  EXPECT_TRUE(owned) << "Dunmo is saved as owned";
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST(ShopRoute, TooFewCoinsOpenTheNoMoneyPopupAndTakeNothing) {
  auto dir = Fresh("shop-poor");
  engine::Playtest p(InTown(dir, 100, R"([{"name":0},{"name":1}])"), app::Game());
  ASSERT_TRUE(p.ok()) << p.error();
  std::vector<std::string> errors;
  Collect(errors, p.Wait(2.0));
  std::vector<engine::PlaytestTarget> cards = OpenShop(p, errors);
  ASSERT_FALSE(cards.empty());
  Collect(errors, p.Tap(cards[0].x, cards[0].y));
  auto after = p.Wait(0.6);
  Collect(errors, after);
  EXPECT_EQ(after.scene, "TownScene");
  const engine::PlaytestTarget* noMoneyClose = p.FindTarget("NoMoneyPopUp/Window/Close");
  ASSERT_NE(noMoneyClose, nullptr) << "the no-money popup is up";
  Collect(errors, p.Tap(noMoneyClose->x, noMoneyClose->y));
  Collect(errors, p.Wait(0.3));
  EXPECT_EQ(p.FindTarget("NoMoneyPopUp/Window/Close"), nullptr);
  const engine::PlaytestTarget* shopClose = p.FindTarget("ShopPopUp/Window/Close");
  ASSERT_NE(shopClose, nullptr) << "the shop stays open under it";

  // Closed, the shop gives the street back: a drag scrolls it again.
  Collect(errors, p.Tap(shopClose->x, shopClose->y));
  Collect(errors, p.Wait(0.6));
  EXPECT_EQ(p.FindTarget("ShopPopUp/Window/Close"), nullptr);
  std::string building;
  float before = 0.0f;
  // The rightmost building in view stays in view as the street moves left.
  for (const auto& t : p.Targets().targets) {
    if (t.path.starts_with("Street/Building ") && t.x > before && t.x < 1280.0f) {
      building = t.path;
      before = t.x;
    }
  }
  ASSERT_FALSE(building.empty()) << "a building in view";
  // By the sky: the friends and their bubbles stand lower down.
  Collect(errors, p.Drag(700, 230, 500, 230, 0.4));
  Collect(errors, p.Wait(1.0));
  const engine::PlaytestTarget* moved = p.FindTarget(building);
  ASSERT_NE(moved, nullptr) << building;
  EXPECT_LT(moved->x, before - 100.0f) << "the street scrolls";
  p.Quit();
  EXPECT_EQ(Saved(dir)["coins"].get<int>(), 100);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST(ShopRoute, SpinsComeAfterPayingOrAfterTheFreeCardsAdvert) {
  auto dir = Fresh("shop-spins");
  engine::Playtest p(InTown(dir, 500, kAllFriends), app::Game());
  ASSERT_TRUE(p.ok()) << p.error();
  std::vector<std::string> errors;
  Collect(errors, p.Wait(2.0));
  std::vector<engine::PlaytestTarget> cards = OpenShop(p, errors);
  ASSERT_EQ(cards.size(), 4u) << "every friend at home: the spin cards";
  Collect(errors, p.Tap(cards[1].x, cards[1].y));  // three spins for 150 coins
  Collect(errors, p.Wait(0.5));
  Collect(errors, p.Tap(cards[0].x, cards[0].y));  // the free card: an advert first
  Collect(errors, p.Wait(4.0));
  p.Quit();
  nlohmann::json user = Saved(dir);
  EXPECT_EQ(user["coins"].get<int>(), 350);
  EXPECT_EQ(user["freeSpinData"]["spinCount"].get<int>(), 4) << "three paid and one from the advert";
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
