// The shop and the no-money popup in the real town, at a small 16:9 and a wide 21:9 window: drawn
// to shop_*.png in the build folder so the look can be held against the art standard, and checked
// for the window's corner button being on the screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../../look_shots.h"
#include "../../routes/route_support.h"
#include "app/game.h"
#include "engine/runtime/playtest.h"
#include "engine/storage/prefs.h"

namespace {

struct Window {
  const char* name;
  int width, height;
};
constexpr Window kWindows[] = {{"1280x720", 1280, 720}, {"2520x1080", 2520, 1080}};

void ExpectOnScreen(const engine::PlaytestTarget* t, Window w, const char* what) {
  ASSERT_NE(t, nullptr) << what << " " << w.name;
  EXPECT_GE(t->x - t->w / 2, 0) << what << " " << w.name;
  EXPECT_GE(t->y - t->h / 2, 0) << what << " " << w.name;
  EXPECT_LE(t->x + t->w / 2, w.width) << what << " " << w.name;
  EXPECT_LE(t->y + t->h / 2, w.height) << what << " " << w.name;
}

TEST(ShopLook, TheShopAndTheNoMoneyPopupFitEachWindow) {
  for (Window w : kWindows) {
    auto dir = routes::Fresh(std::string("shop-look-") + w.name);
    {
      engine::PreferenceStore prefs(dir);
      prefs.SetString("UserSaver", R"({"coins":120,"characters":[{"name":0},{"name":1},{"name":5}]})");
      prefs.Save();
    }
    engine::RunOptions o = routes::Options(dir, w.width, w.height);
    o.scene = "TownScene";
    engine::Playtest p(o, app::Game());
    ASSERT_TRUE(p.ok()) << p.error();
    p.Wait(2.0);
    const engine::PlaytestTarget* shop = p.FindTarget("/Shop");
    ASSERT_NE(shop, nullptr);
    p.Tap(shop->x, shop->y);
    p.Wait(1.0);
    ExpectOnScreen(p.FindTarget("ShopPopUp/Window/Close"), w, "the shop's cross");
    auto out = std::filesystem::path(PUDDLEWICK_BUILD_DIR);
    looks::Shot(p, out / (std::string("shop_friends_") + w.name + ".png"));
    const engine::PlaytestTarget* spins = p.FindTarget("ShopPopUp/Window/Tabs/Spins");
    ASSERT_NE(spins, nullptr);
    p.Tap(spins->x, spins->y);
    p.Wait(0.5);
    looks::Shot(p, out / (std::string("shop_spins_") + w.name + ".png"));
    const engine::PlaytestTarget* buy = p.FindTarget("Card 3/Buy");  // twelve spins: more than the purse
    ASSERT_NE(buy, nullptr);
    p.Tap(buy->x, buy->y);
    p.Wait(0.8);
    ExpectOnScreen(p.FindTarget("NoMoneyPopUp/Window/Close"), w, "the no-money popup's cross");
    looks::Shot(p, out / (std::string("shop_no_money_") + w.name + ".png"));
    p.Quit();
  }
}

}  // namespace
