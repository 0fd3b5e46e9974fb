// Tibbet's visit to the pizzeria, by pointer alone from the town: the kitchen's pizza, then the
// tasting table: the advert machine's drink, a jar of ketchup squeezed onto the slices, the four
// slices eaten, the drink poured and drunk, and the gift that ends it in the town.
#include <string>
#include <vector>

#include "pizza_route_fixture.h"

namespace {

/// The tasting's steps in the order they were logged.
std::vector<std::string> EatFlow(const std::vector<std::string>& events) {
  std::vector<std::string> out;
  for (const auto& e : events) {
    auto j = nlohmann::json::parse(e, nullptr, false);
    if (j.is_object() && j.value("name", "") == "Tibbet_eat_flow") out.push_back(j.value("value", ""));
  }
  return out;
}

class PizzaTibbetRoute : public routes::PizzaRouteBase {
 protected:
  /// From the order to the last sip, every step by pointer.
  void KitchenAndTable() {
    ToTheOven();
    CutInFour();

    // The table: the advert machine's drink, paid for by its advert.
    const auto* shake = AwaitTarget("Drink Machines/Shake", 6.0);
    ASSERT_NE(shake, nullptr) << "the tasting corner opens after the cuts";
    Shot("tasting");
    Tap(*shake);
    for (int i = 0; i < 30 && !Logged("pizza_drink_chosen"); ++i) Wait(0.25);
    EXPECT_TRUE(Logged("Drink Machines, Shake"));
    const auto* jar = AwaitTarget("Cabinet/Ketchup", 3.0);
    ASSERT_NE(jar, nullptr) << "the cabinet opens with its jars";
    Tap(*jar);
    Wait(1.0);
    EXPECT_TRUE(Logged("pizza_seasoning_choosen"));
    const auto* bottle = AwaitTarget("Seasoning/Ketchup", 2.0);
    ASSERT_TRUE(bottle);
    // The plate answers no press of its own: it is found where the child sees it.
    const auto plates = routes::InSight("Table/Plate", true);
    ASSERT_FALSE(plates.empty()) << "the plate is on the table";
    const float px = plates.front().x, py = bottle->y;
    routes::Carry(*p, [this](engine::PlaytestAnswer a) { return Keep(a); }, {bottle->x, bottle->y},
                  {{px - 40.0f, py - 20.0f}, {px + 40.0f, py}, {px, py - 10.0f}});
    Wait(0.5);
    Shot("slices");
    for (int k = 1; k <= 4; ++k) {
      const auto* slice = AwaitTarget("Slice " + std::to_string(k), 3.5);
      ASSERT_NE(slice, nullptr) << "slice " << k << " can be eaten";
      Tap(*slice);
      Wait(0.8);
    }
    const auto* pour = AwaitTarget("Table Bottle", 3.5);
    ASSERT_NE(pour, nullptr) << "the drink waits on the table";
    Tap(*pour);
    Wait(2.5);
    Shot("drinking");
    for (int i = 0; i < 30 && !Flow("eat"); ++i) Wait(0.25);
    EXPECT_EQ(EatFlow(events), (std::vector<std::string>{"start", "drink_choosen", "seasoning_choosen", "pizza_eaten", "drink"}));
    EXPECT_TRUE(Flow("eat"));
    GiftAndHome();
    EXPECT_TRUE(Logged("game_completed"));
  }
};

TEST_F(PizzaTibbetRoute, TheKitchensPizzaIsTastedAtTheTableWithAnAdvertDrinkASeasoningAndFourSlices) {
  who = "Tibbet";
  StartInTown("pizza-tibbet", 1, 30);
  const int coinsBefore = SavedUser().value("coins", 0);
  EnterPizzeria();
  KitchenAndTable();
  Keep(p->Quit());
  p.reset();
  EXPECT_EQ(SavedUser().value("coins", 0), coinsBefore + 4 * 3) << "the order, sauce, cheese and toppings paid three coins each";
}

// The shop, each kitchen step, the table and the gift as the child sees them in each window.
class PizzaTibbetLook : public PizzaTibbetRoute, public ::testing::WithParamInterface<looks::Window> {};

TEST_P(PizzaTibbetLook, EveryScreenOfTheVisitFitsTheWindow) {
  who = "Tibbet";
  StartInKitchen(std::string("pizza-look-") + GetParam().name, 1, GetParam().width, GetParam().height);
  KitchenAndTable();
}

INSTANTIATE_TEST_SUITE_P(Windows, PizzaTibbetLook, ::testing::ValuesIn(looks::kWindows),
                         [](const ::testing::TestParamInfo<looks::Window>& w) { return std::string(w.param.name); });

}  // namespace
