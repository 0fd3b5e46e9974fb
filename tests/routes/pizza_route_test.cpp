// Lunabel's visit to the pizzeria, played by pointer from the town: the order, the circle, the
// dough and the wheel, sauce, cheese and toppings, the oven, four cuts, a sticker, the gift; and a
// visit left by the home button.
#include <algorithm>

#include "pizza_route_fixture.h"

namespace routes {
namespace {

constexpr int kLunabel = 9;

class PizzaRoute : public PizzaRouteBase {};

TEST_F(PizzaRoute, LunabelOrdersAPizzaAndTakesItHomeInItsBox) {
  StartInTown("pizza_lunabel", kLunabel, 30);
  EnterPizzeria();
  TakeTheOrder();
  ChooseShape("circle");
  EXPECT_TRUE(Logged(R"("name":"pizza_dough_shape_chosen","parameter":"Lunabel","value":"Circle")"));
  RollAndCut();
  Spread("sauce");
  Spread("cheese");
  LayToppings();
  EXPECT_TRUE(Flow("decoration"));
  Bake();
  CutInFour();
  StickSticker();
  EXPECT_TRUE(Flow("sticker_controller"));
  const std::vector<std::string> expected = {"start",        "order_acceptance",   "form_creator",  "dough_putting",
                                             "dough_cut",    "sauce_decoration",   "cheese_decoration", "finnish_decoration",
                                             "decoration",   "oven_dial",          "baking",        "pizza_cut",
                                             "sticker_controller"};
  EXPECT_EQ(Flows(), expected);
  GiftAndHome();
  EXPECT_TRUE(Logged(R"("name":"game_completed","parameter":"Pizza","value":"Lunabel")"));
  Keep(p->Quit());
  p.reset();
  EXPECT_EQ(SavedUser().value("coins", -1), 30 + 5 * 3) << "five payments of three coins";
}

TEST_F(PizzaRoute, TheHomeButtonLeavesTheKitchenWithoutCoins) {
  StartInTown("pizza_home", kLunabel, 30);
  EnterPizzeria();
  TakeTheOrder();
  const auto* home = AwaitTarget("GameView/Home", 2.0);
  ASSERT_NE(home, nullptr);
  Tap(*home);
  Wait(0.8);
  const auto* exit = AwaitTarget("ExitPopup/Window/Exit", 2.0);
  ASSERT_NE(exit, nullptr) << "the exit popup asks";
  Tap(*exit);
  for (int i = 0; i < 10 && scene != "TownScene"; ++i) Wait(0.5);
  EXPECT_EQ(scene, "TownScene");
  EXPECT_TRUE(Logged(R"("name":"game_incomplete","parameter":"Pizza","value":"Lunabel")"));
  Keep(p->Quit());
  p.reset();
  EXPECT_EQ(SavedUser().value("coins", -1), 30) << "a game left early pays nothing";
}

}  // namespace
}  // namespace routes
