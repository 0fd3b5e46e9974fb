// Lunabel's visit to the pizzeria, played by pointer from the town: the order, the circle, the
// dough and the wheel, sauce, cheese and toppings, the oven, four cuts, a sticker, the gift; and a
// visit left by the home button.
#include <algorithm>
#include <filesystem>

#include "foundation/services/ads_service.h"
#include "pizza_route_fixture.h"

namespace routes {
namespace {

// The record's number for Lunabel. It goes with the fixture's default `who`, and the two must name
// the same friend, since Flow looks steps up by `who`.
constexpr int kLunabel = 9;

class PizzaRoute : public PizzaRouteBase {};

// The stages are called one by one instead of through ToTheOven, so that the wrong topping can be
// tried between the cheese and the right toppings.
TEST_F(PizzaRoute, LunabelOrdersAPizzaAndTakesItHomeInItsBox) {
  StartInTown("pizza_lunabel", kLunabel, 30);
  EnterPizzeria();
  TakeTheOrder();
  ChooseShape("circle");
  EXPECT_TRUE(Logged(R"("name":"pizza_dough_shape_chosen","parameter":"Lunabel","value":"Circle")"));
  RollAndCut();
  Spread("sauce");
  Spread("cheese");
  WrongPieceFirst();
  LayToppings();
  EXPECT_TRUE(Flow("decoration"));
  Bake();
  CutInFour();
  StickSticker();
  EXPECT_TRUE(Flow("sticker_controller"));
  // The whole list is compared, so a step that is missing, logged twice or out of order fails
  // here, where Flow would only tell that it occurred.
  const std::vector<std::string> expected = {"start",        "order_acceptance",   "form_creator",  "dough_putting",
                                             "dough_cut",    "sauce_decoration",   "cheese_decoration", "finnish_decoration",
                                             "decoration",   "oven_dial",          "baking",        "pizza_cut",
                                             "sticker_controller"};
  EXPECT_EQ(Flows(), expected);
  GiftAndHome();
  EXPECT_TRUE(Logged(R"("name":"game_completed","parameter":"Pizza","value":"Lunabel")"));
  // The game is closed before SavedUser opens a store of its own on the same folder.
  Keep(p->Quit());
  p.reset();
  // The five payments are the order, the sauce, the cheese, the toppings and the box, so 30 + 15 =
  // 45. The -1 keeps a record without coins from passing for a real balance.
  EXPECT_EQ(SavedUser().value("coins", -1), 30 + 5 * 3) << "five payments of three coins";
}

TEST_F(PizzaRoute, TheHomeButtonLeavesTheKitchenWithoutCoins) {
  StartInTown("pizza_home", kLunabel, 30);
  EnterPizzeria();
  // Late enough for the opening advert card to have closed, and still before TakeTheOrder makes
  // its first tap.
  Wait(3.0);
  foundation::AdsService& ads = p->game().engine().appContext().Resolve<foundation::AdsService>();
  EXPECT_TRUE(ads.IsBannerActive()) << "the advert strip shows over its place while the order is taken";
  TakeTheOrder();
  EXPECT_FALSE(ads.IsBannerActive()) << "and goes once the order is paid";
  LeaveByHomeAndExit();
  EXPECT_TRUE(Logged(R"("name":"game_incomplete","parameter":"Pizza","value":"Lunabel")"));
  Keep(p->Quit());
  p.reset();
  EXPECT_EQ(SavedUser().value("coins", -1), 30) << "a game left early pays nothing";
}

// At a stage, the home button's popup holds the kitchen: a tap where the stage's thing is lands on
// the popup (its backdrop closes it as its play button does) and reaches nothing behind it.
void HomeHoldsTheKitchen(PizzaRouteBase& r, const std::string& thing, const std::string& step) {
  SCOPED_TRACE(thing);
  const auto* behind = r.AwaitTarget(thing, 3.0);
  // A failed ASSERT returns from this helper only; the calling test goes on with its next stage.
  ASSERT_NE(behind, nullptr);
  // The position is copied because a later Target call can overwrite what `behind` points at, as
  // it does with the fixture's inSight.
  const float x = behind->x, y = behind->y;
  const auto* home = r.AwaitTarget("GameView/Home", 2.0);
  ASSERT_NE(home, nullptr);
  r.Tap(*home);
  r.Wait(0.8);
  ASSERT_NE(r.AwaitTarget("ExitPopup/Window/Exit", 2.0), nullptr) << "the exit popup asks";
  r.Keep(r.p->Tap(x, y));
  r.Wait(0.5);
  // The tap may have hit the backdrop and closed the popup already. If it hit the window instead,
  // the popup is still open and Continue closes it, so the kitchen runs again either way.
  if (const auto* stay = r.Target("ExitPopup/Window/Continue")) r.Tap(*stay);
  // Gives a step wrongly set off by the tap time to be logged before its absence is checked.
  r.Wait(3.0);
  EXPECT_FALSE(r.Flow(step)) << "the tap under the popup reached " << thing;
  EXPECT_NE(r.Target(thing), nullptr) << thing << " still waits for the child";
}

TEST_F(PizzaRoute, AtEveryStageHomeHoldsTheKitchenAndItsExitGoesToTheTownUnpaid) {
  StartInTown("pizza_home_stages", kLunabel, 30);
  EnterPizzeria();
  TakeTheOrder();
  // Each check has to come before the call that performs the same step: Flow searches the whole
  // visit, so a step already done would fail the check.
  HomeHoldsTheKitchen(*this, "Shape Row/Shape circle", "form_creator");
  ChooseShape("circle");
  HomeHoldsTheKitchen(*this, "Dough Ball 1", "dough_putting");
  RollAndCut();
  Spread("sauce");
  Spread("cheese");
  LayToppings();
  HomeHoldsTheKitchen(*this, "Oven/Dial", "oven_dial");
  Bake();
  CutInFour();
  ASSERT_NE(AwaitTarget("Sticker star", 6.0), nullptr);
  LeaveByHomeAndExit("exit_popup");
  EXPECT_TRUE(Logged(R"("name":"game_incomplete","parameter":"Pizza","value":"Lunabel")"));
  EXPECT_FALSE(Flow("sticker_controller"));
  Keep(p->Quit());
  p.reset();
  // The order, sauce, cheese and toppings were paid by now; had those four payments been kept, the
  // balance would be 30 + 12 = 42.
  EXPECT_EQ(SavedUser().value("coins", -1), 30) << "the coins of a pizza left in its box are not kept";
}

// The shapes that cost coins are paid from the old purse, which the town's coins leave alone.
void SetOldPurse(const std::filesystem::path& dir, int coins) {
  // This is the store's own "Coins" entry, apart from the "coins" inside the UserSaver record that
  // SavedUser reads.
  engine::PreferenceStore prefs(dir);
  prefs.SetInt("Coins", coins);
  prefs.Save();
}

// Gives -1 when the entry is absent, which tells a purse never written from an empty one.
int OldPurse(const std::filesystem::path& dir) { return engine::PreferenceStore(dir).GetInt("Coins", -1); }

TEST_F(PizzaRoute, AnAdvertShapeChosenAfterAShapeTooDearIsTheOnlyOneChosen) {
  StartInTown("pizza_advert_shape", kLunabel, 30);
  EnterPizzeria();
  TakeTheOrder();
  const auto* pine = AwaitTarget("Shape Row/Shape pine", 3.0);
  ASSERT_NE(pine, nullptr);
  Tap(*pine);
  Wait(0.5);
  EXPECT_FALSE(Flow("form_creator")) << "no coins in the old purse buy nothing";
  const auto* butterfly = Target("Shape Row/Shape butterfly");
  ASSERT_NE(butterfly, nullptr);
  Tap(*butterfly);
  // The advert rewards after three seconds; the card turns over and the shape is chosen.
  Wait(5.0);
  // The text has to match the log exactly: the card is found as "butterfly", but the value logged
  // for it is "Batterfly".
  EXPECT_TRUE(Logged(R"("name":"pizza_dough_shape_chosen","parameter":"Lunabel","value":"Batterfly")"));
  // Searched without event or friend, so a log line of any kind carrying this value fails the
  // test.
  EXPECT_FALSE(Logged(R"("value":"Pine")")) << "the shape too dear stays unchosen";
  const std::vector<std::string> flows = Flows();
  // Counted because Flow cannot tell one choice from two.
  EXPECT_EQ(std::count(flows.begin(), flows.end(), "form_creator"), 1);
  EXPECT_NE(AwaitTarget("Dough Ball 1", 2.0), nullptr) << "the dough comes once";
}

TEST_F(PizzaRoute, AShapeBoughtWithTheOldPurseIsChosenAndPaidFor) {
  // StartInTown clears the folder and starts the game in one go, so its steps are repeated here to
  // write the old purse between the two.
  dir = routes::Fresh("pizza_bought_shape");
  routes::OwnBuildingAndFriend(dir, kPizzaBuilding, kLunabel, 30);
  SetOldPurse(dir, 25);
  engine::RunOptions o = routes::Options(dir, 1280, 720);
  o.scene = "TownScene";
  p = std::make_unique<engine::Playtest>(o, app::Game());
  ASSERT_TRUE(p->ok()) << p->error();
  Wait(2.0);
  EnterPizzeria();
  TakeTheOrder();
  const auto* snow = AwaitTarget("Shape Row/Shape snow", 3.0);
  ASSERT_NE(snow, nullptr);
  Tap(*snow);
  Wait(0.8);
  EXPECT_TRUE(Flow("form_creator"));
  EXPECT_TRUE(Logged(R"("name":"pizza_dough_shape_chosen","parameter":"Lunabel","value":"Snow")"));
  Keep(p->Quit());
  p.reset();
  // 25 - 15 = 10. The town's 30 coins are a separate balance and do not enter into it.
  EXPECT_EQ(OldPurse(dir), 10) << "fifteen coins paid for the snowflake";
}

// Like kLunabel, each number is passed along with the matching name in `who`.
constexpr int kScowlox = 5;
constexpr int kFennaby = 11;

// The oven's mishap for the friend put right by pointer; the pizza bakes and the visit ends paid.
void MendedOvenBakes(PizzaRouteBase& r, const std::string& who, int character, void (PizzaRouteBase::*mend)()) {
  // Set before anything is played, because Flow and the names of the pictures depend on it.
  r.who = who;
  r.StartInTown("pizza_" + who, character, 30);
  r.EnterPizzeria();
  r.ToTheOven();
  (r.*mend)();
  // ToTheOven ends at the press of the start button, and the mending adds no check of its own, so
  // the baking needs this time to finish before its step is looked for.
  r.Wait(8.0);
  EXPECT_TRUE(r.Flow("baking")) << "the oven ran again once put right";
  r.CutInFour();
  r.StickSticker();
  r.GiftAndHome();
  // The raw strings join around the name, giving "value":"Scowlox" with its closing quote.
  EXPECT_TRUE(r.Logged(R"("name":"game_completed","parameter":"Pizza","value":")" + who + R"(")"));
}

TEST_F(PizzaRoute, ScowloxMendsTheBrokenOvenAndThePizzaBakes) { MendedOvenBakes(*this, "Scowlox", kScowlox, &PizzaRouteBase::MendTheOven); }

TEST_F(PizzaRoute, FennabyWipesTheSpillsAndThePizzaBakes) { MendedOvenBakes(*this, "Fennaby", kFennaby, &PizzaRouteBase::WipeTheSpills); }

TEST_F(PizzaRoute, AnOvenLeftBrokenBurnsThePizzaAndTheGameIsLost) {
  who = "Scowlox";
  StartInTown("pizza_burnt", kScowlox, 30);
  EnterPizzeria();
  ToTheOven();
  // Nothing is mended after ToTheOven, so the countdown runs out within this wait.
  const auto* lost = AwaitTarget("ResultView/Window/GetCoins", 30.0);
  ASSERT_NE(lost, nullptr) << "the lose popup shows when the countdown ends";
  Shot("burnt");
  EXPECT_FALSE(Flow("baking"));
  Tap(*lost);
  for (int i = 0; i < 12 && scene != "TownScene"; ++i) Wait(0.5);
  EXPECT_EQ(scene, "TownScene");
  EXPECT_TRUE(Logged(R"("name":"game_incomplete","parameter":"Pizza","value":"Scowlox")"));
  Keep(p->Quit());
  p.reset();
  // As with a visit left at the sticker book, four payments were taken before the oven and none of
  // them is kept.
  EXPECT_EQ(SavedUser().value("coins", -1), 30) << "a burnt pizza is not paid for";
}

TEST_F(PizzaRoute, AFriendWithoutAViewHereGetsNoStageYetHomeAndExitStillLeave) {
  who = "Torvik";
  // The spawner's line is the one said about a friend the pizzeria has no view of.
  expectedErrors = {"Character for blueprint wasnt found (Torvik, Pizza)"};
  // StartInKitchen hands `who` to the game as the playing character, so the name must be set
  // before this call and agree with the number 0.
  StartInKitchen("pizza_no_view", 0, 1280, 720);
  Wait(6.0);
  // Both outcomes are accepted: nothing logged, or "start" alone. Anything further would mean that
  // a stage had begun.
  EXPECT_TRUE(Flows().empty() || Flows() == std::vector<std::string>{"start"}) << "no stage starts";
  EXPECT_EQ(Target("Shape Row/Shape circle"), nullptr);
  LeaveByHomeAndExit();
  EXPECT_TRUE(Logged(R"("name":"game_incomplete","parameter":"Pizza","value":"Torvik")"));
}

// The oven's mishaps, the lose popup, the sticker book and the exit popup in each window.
class PizzaLook : public PizzaRoute, public ::testing::WithParamInterface<looks::Window> {};

TEST_P(PizzaLook, TheBrokenOvenAndTheLosePopupFitTheWindow) {
  who = "Scowlox";
  // The window's name in the folder keeps the runs apart. StartInKitchen also sets `window`, which
  // sends each Shot through the look rules and makes ChooseShape check that the coin display is
  // whole.
  StartInKitchen(std::string("pizza-look-scowlox-") + GetParam().name, kScowlox, GetParam().width, GetParam().height);
  ToTheOven();
  Wait(4.5);
  Shot("broken");
  ASSERT_NE(AwaitTarget("ResultView/Window/GetCoins", 30.0), nullptr);
  Wait(1.0);
  Shot("lose_popup");
}

TEST_P(PizzaLook, TheSpillsTheStickerBookAndTheExitPopupFitTheWindow) {
  who = "Fennaby";
  StartInKitchen(std::string("pizza-look-fennaby-") + GetParam().name, kFennaby, GetParam().width, GetParam().height);
  ToTheOven();
  WipeTheSpills();
  // Time for the wiped oven to finish baking before the cutter is awaited.
  Wait(8.0);
  CutInFour();
  ASSERT_NE(AwaitTarget("Sticker star", 6.0), nullptr);
  Shot("stickers");
  const auto* home = Target("GameView/Home");
  ASSERT_NE(home, nullptr);
  Tap(*home);
  Wait(0.8);
  ASSERT_NE(AwaitTarget("ExitPopup/Window/Exit", 2.0), nullptr);
  // Taken with the sticker book open behind the popup; the test ends here and leaves the closing
  // to TearDown.
  Shot("exit_popup");
}

// Runs both look tests once for each entry of looks::kWindows. The entry's name becomes part of
// the test's name, so it must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Windows, PizzaLook, ::testing::ValuesIn(looks::kWindows),
                         [](const ::testing::TestParamInfo<looks::Window>& w) { return std::string(w.param.name); });

}  // namespace
}  // namespace routes
