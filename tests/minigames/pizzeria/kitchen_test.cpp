// The kitchen's pieces on a small scene: the stage machine, the burn countdown, the cuts that
// split the baked picture, the shape buttons and their adverts, and the oven's broken works.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../framework/mini_game_fixture.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/label.h"
#include "foundation/legacy/player_database.h"
#include "minigames/framework/burn_timer.h"
#include "minigames/pizzeria/cooking.h"
#include "minigames/pizzeria/cutting/cut_pizza.h"
#include "minigames/pizzeria/decoration/finnish_decorator.h"
#include "minigames/framework/coins_stack.h"
#include "minigames/pizzeria/order/client.h"
#include "minigames/pizzeria/oven/broken_mechanism.h"
#include "minigames/pizzeria/shape/form_creator.h"

namespace pizzeria {
namespace {

// Each kitchen part is built here on bare scene objects through its Settings, then driven by
// direct calls to its stage and press methods. Results are read back from events, accessors,
// labels and textures rather than from a picture of the screen. SetUp starts the engine, so a test
// body can create objects in the active scene from its first line. Behaviour that takes time is
// reached with Run, while a check with no Run before it demands that the result is there as soon
// as the call returns.
class KitchenTest : public minigames::testing::MiniGameTest {
 protected:
  void SetUp() override {
    MiniGameTest::SetUp();
    Start();
  }
  engine::Scene& scene() { return engine->activeScene(); }
  foundation::AdsService& ads() { return engine->appContext().Resolve<foundation::AdsService>(); }
};

// --- The stage machine --------------------------------------------------------------------------

class StageA : public minigames::State {
 public:
  void StartState(std::any) override { ++starts; }
  // Counts entries, so a second entry into the same stage shows up as 2 rather than as a plain
  // yes.
  int starts = 0;
};
// A StageB is also a StageA by inheritance, but not the other way round. The test asks for StageB,
// which the plain StageA object cannot satisfy.
class StageB : public StageA {};

TEST_F(KitchenTest, TheMachineStartsTheStageOfTheTypeAskedForAndHearsEachEntryAnnounceItsEnd) {
  auto& a = scene().Create("A").Add<StageA>();
  auto& b = scene().Create("B").Add<StageB>();
  // The wanted stage stands second in the list, so a machine that simply took the first entry
  // would start a and fail.
  auto& cooking = scene().Create("Cooking").Add<Cooking>(Cooking::Settings{.states = {a, b}});
  std::vector<minigames::State*> ends;
  cooking.EndState.Add([&](minigames::State* s) { ends.push_back(s); });

  cooking.SwitchState<StageB>(std::any{});
  EXPECT_EQ(cooking.current(), &b);
  EXPECT_EQ(a.starts, 0) << "a stage of another type is not started";
  // Asking for the stage that is already current enters it again, so its start count goes to 2.
  cooking.SwitchState<StageB>(std::any{});
  EXPECT_EQ(b.starts, 2);
  // One call brings two entries in ends, one for each time the machine entered b.
  b.OnEndState();
  EXPECT_EQ(ends, (std::vector<minigames::State*>{&b, &b})) << "a stage entered twice announces its end twice";

  // Cooking serves here as a type that is not in the states list. No match must leave the current
  // stage in place.
  cooking.SwitchState<Cooking>(std::any{});
  EXPECT_EQ(cooking.current(), &b) << "a type the kitchen lacks changes nothing";
}

// --- The burn countdown -------------------------------------------------------------------------

struct TimerCase {
  const char* what;
  int start;
  int added;
  // Seconds until the burn, which is start plus added: 3 + 5 gives 8.0. Zero means that there is
  // no waiting time to check.
  double burnsAfter;
};

TEST_F(KitchenTest, TheCountdownShowsWholeSecondsAndBurnsWhenItReachesZero) {
  for (const TimerCase& c : {TimerCase{"from three", 3, 0, 3.0}, TimerCase{"five added at the start", 3, 5, 8.0},
                             TimerCase{"at zero already", 0, 0, 0.0}}) {
    SCOPED_TRACE(c.what);
    engine::Object& o = scene().Create("Timer");
    auto& label = engine::MakeLabel(canvas->object(), "", {});
    auto& timer = o.Add<minigames::BurnTimer>(minigames::BurnTimer::Settings{.text = label, .time = c.start});
    int burned = 0;
    timer.Burned.Add([&] { ++burned; });
    timer.StartTimer();
    // The seconds are added after the start, so the countdown has to take them while it is already
    // running. The label is read next without a Run, so it must show 8 for the second case
    // straight away.
    timer.AddTime(c.added);
    EXPECT_EQ(label.text(), std::to_string(c.start + c.added));
    // A case that starts at zero has no time before the burn, and the sum below would ask for a
    // run of -0.5 seconds.
    if (c.burnsAfter > 0.0) {
      Run(c.burnsAfter - 0.5);
      EXPECT_EQ(burned, 0) << "not before its time";
    }
    // With the run above this ends 0.1 s past the due time: for 8 seconds, 7.5 and then 8.1. The
    // case at zero gets its first and only run here.
    Run(0.6);
    EXPECT_EQ(burned, 1);
    EXPECT_EQ(label.text(), "0");
    // The listener holds this pass's burned by reference, so the timer goes before the next case
    // makes its own.
    o.Destroy();
  }
}

TEST_F(KitchenTest, AHiddenCountdownKeepsItsSecondsAndGoesOnFromThemWhenStartedAgain) {
  auto& label = engine::MakeLabel(canvas->object(), "", {});
  auto& timer = scene().Create("Timer").Add<minigames::BurnTimer>(minigames::BurnTimer::Settings{.text = label, .time = 15});
  int burned = 0;
  timer.Burned.Add([&] { ++burned; });
  timer.StartTimer();
  // Three whole seconds pass, which leaves 15 - 3 = 12. The extra 0.05 keeps the check clear of
  // the moment when the second changes.
  Run(3.05);
  timer.Hide();
  // Had the hidden timer gone on counting, these five seconds would leave 7 instead of 12.
  Run(5.0);
  EXPECT_EQ(timer.remaining(), 12);
  timer.StartTimer();
  EXPECT_EQ(label.text(), "12");
  // This run and the next add up to 12.1 s, so the burn is pinned between 11.9 and 12.1 s after
  // the second start.
  Run(11.9);
  EXPECT_EQ(burned, 0);
  Run(0.2);
  EXPECT_EQ(burned, 1);
}

// --- Cutting the baked picture ------------------------------------------------------------------

// A 12 x 12 pizza whose every pixel says where it came from.
engine::PixelImage Numbered(int size) {
  // Red holds x and green holds y, each narrowed to a byte, so size must not go above 256. The
  // tests use 12 and 40.
  engine::PixelImage image(size, size);
  for (int x = 0; x < size; ++x)
    for (int y = 0; y < size; ++y) image.Set(x, y, {static_cast<uint8_t>(x), static_cast<uint8_t>(y), 7, 255});
  return image;
}

// Every source pixel found in the sectors, as x * 100 + y, with how often.
std::multiset<int> Copied(const CutPizza& cut) {
  // A multiset keeps repeats, which is how a pixel copied into two sectors can be told from one
  // copied once.
  std::multiset<int> out;
  for (const auto& sector : cut.sliceTextures()) {
    for (int x = 0; x < sector.width(); ++x)
      for (int y = 0; y < sector.height(); ++y) {
        engine::Rgba8 p = sector.Get(x, y);
        // Opaque alpha marks a copied pixel, since every pixel of the numbered picture has alpha
        // 255. Pixel (3, 9) becomes 309; the numbers stay unique while y is below 100.
        if (p.a == 255) out.insert(p.r * 100 + p.g);
      }
  }
  return out;
}

TEST_F(KitchenTest, EachCutSplitsThePictureIntoMorePiecesAndEveryPixelLandsOneStepUpAndRight) {
  constexpr int W = 12;
  engine::Object& o = scene().Create("Cut");
  std::vector<engine::Ref<engine::SpriteRenderer>> slices;
  for (int i = 0; i < CutPizza::kSectors; ++i) slices.emplace_back(o.CreateChild("Piece").Add<engine::SpriteRenderer>());
  auto& cut = o.Add<CutPizza>(CutPizza::Settings{.slices = slices});
  cut.StartState(BakingArgs{.Texture = Numbered(W)});
  EXPECT_TRUE(Copied(cut).empty()) << "before the first cut the sectors are empty";

  cut.HandleDoSlice(0);
  // The step is one pixel on both axes: source (3, 9) is looked for at (4, 10), and (8, 2) at (9,
  // 3). After the first cut the two halves are in sectors 0 and 2.
  EXPECT_EQ(cut.sliceTextures()[0].Get(3 + 1, 9 + 1), (engine::Rgba8{3, 9, 7, 255}));
  EXPECT_EQ(cut.sliceTextures()[2].Get(8 + 1, 2 + 1), (engine::Rgba8{8, 2, 7, 255}));
  // The last column and row would land past the edge; the baked picture's empty rim is there.
  EXPECT_EQ(Copied(cut).size(), static_cast<size_t>((W - 1) * (W - 1))) << "two halves hold the whole pizza";

  cut.HandleDoSlice(1);
  auto four = Copied(cut);
  // Column 6 is W / 2, the line of the second cut, so its pixel (6, 4) is counted twice. Column 5
  // beside it belongs to one side only.
  EXPECT_EQ(four.count(6 * 100 + 4), 2u) << "the middle column goes into both halves";
  EXPECT_EQ(four.count(5 * 100 + 4), 1u);

  cut.HandleDoSlice(2);
  auto six = Copied(cut);
  for (int x = W / 2; x < W; ++x) {
    // The diagonal runs where x + y is 13. For x of 8 to 11 that gives y of 5 down to 2; x of 6
    // and 7 give 7 and 6, which are outside the lower half and are skipped below.
    int y = W + 1 - x;
    if (y < W / 2) {
      EXPECT_EQ(six.count(x * 100 + y), 0u) << "the lower right diagonal is left out at " << x;
    }
  }

  cut.HandleDoSlice(3);
  // Collects the index of each sector that holds at least one opaque pixel, so many pixels in one
  // sector still count as one piece.
  std::set<int> sectorsUsed;
  for (int k = 0; k < CutPizza::kSectors; ++k) {
    for (int x = 0; x < W + 1; ++x)
      for (int y = 0; y < W + 1; ++y)
        if (cut.sliceTextures()[static_cast<size_t>(k)].Get(x, y).a == 255) sectorsUsed.insert(k);
  }
  EXPECT_EQ(sectorsUsed.size(), 8u) << "the fourth cut makes eight pieces";
}

TEST_F(KitchenTest, TheFourQuartersToEatComeFromTheirCornersOfThePictureAndTheSlicesWearThem) {
  engine::Object& o = scene().Create("Cut");
  auto& cut = o.Add<CutPizza>(CutPizza::Settings{});
  std::vector<engine::Ref<engine::SpriteRenderer>> slices;
  for (int k = 0; k < 4; ++k) {
    engine::Object& slice = scene().Create("Slice " + std::to_string(k + 1));
    // The slices start switched off, so finding them active later proves that StartState showed
    // them.
    slice.SetActive(false);
    slices.emplace_back(slice.Add<engine::SpriteRenderer>());
  }
  // The slices are handed over before StartState, because that is the call that switches them on
  // and tints them.
  cut.SetReadyToEatSlices(slices);
  const engine::Color tint = engine::Color::Hex(0xF0C080);
  cut.StartState(BakingArgs{.Texture = Numbered(40), .Color = tint});
  for (const auto& slice : slices) {
    EXPECT_TRUE(slice->object().activeSelf()) << "each slice is shown with a blank picture of its own";
    EXPECT_EQ(slice->color().r, tint.r) << "in the baked tint";
  }
  cut.CutToEatSlices();
  const auto& eat = cut.readyToEatTextures();
  ASSERT_EQ(eat.size(), 4u);
  // Rows count upwards, so y = 30 of 40 is in the top half. Each quarter has its own shift: here
  // (10, 30) lands at (7, 12), while the other three samples land at (12, 12), (12, 5) and (5, 5).
  EXPECT_EQ(eat[0].Get(10 - 3, 30 - 20 + 2), (engine::Rgba8{10, 30, 7, 255})) << "top left";
  EXPECT_EQ(eat[1].Get(30 - 20 + 2, 30 - 20 + 2), (engine::Rgba8{30, 30, 7, 255})) << "top right";
  EXPECT_EQ(eat[2].Get(30 - 20 + 2, 10 - 5), (engine::Rgba8{30, 10, 7, 255})) << "bottom right";
  EXPECT_EQ(eat[3].Get(10 - 5, 10 - 5), (engine::Rgba8{10, 10, 7, 255})) << "bottom left";
  // Sprites are compared by address, so two slices sharing one picture would make the set smaller
  // than four.
  std::set<const engine::Sprite*> pictures;
  for (const auto& slice : slices) {
    ASSERT_TRUE(slice->sprite());
    EXPECT_EQ(slice->sprite()->rect.w, CutPizza::kEatSize) << "a quarter's picture, not the baked one";
    pictures.insert(slice->sprite());
  }
  EXPECT_EQ(pictures.size(), 4u) << "every slice wears its own quarter";
}

TEST_F(KitchenTest, AToppingsPreviewPutsOnePieceOnEveryPlaceOfItsPatternUnderTheGivenParent) {
  const engine::Color green = engine::Color::Hex(0x40A040);
  // The item gets two templates: one lays out the places of the pattern, the other makes the piece
  // that goes on each place.
  auto& item = scene().Create("Piece").Add<DecorationItem>(
      minigames::InteractableElement::Settings{},
      DecorationItem::Parts{.pattern =
                                [](engine::Object& root) {
                                  for (int i = 0; i < 3; ++i)
                                    root.CreateChild("Place").transform().SetLocalPosition({static_cast<float>(i), 1.0f, 0.0f});
                                },
                            .itemTemplate = [green](engine::Object& root) { root.Add<engine::SpriteRenderer>().SetColor(green); }});
  engine::Object& pizza = scene().Create("Pizza");
  // The pizza stands away from the origin, so the places at local x 0, 1 and 2 must come out at
  // world x 5, 6 and 7. This shows that the pattern follows its parent.
  pizza.transform().SetPosition({5.0f, 0.0f, 0.0f});
  item.ShowPreview(pizza.transform());
  ASSERT_NE(item.createdPattern(), nullptr);
  EXPECT_EQ(item.createdPattern()->parent(), &pizza);
  ASSERT_EQ(item.points().size(), 3u);
  ASSERT_EQ(item.items().size(), 3u);
  ASSERT_EQ(item.active().size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    // Points and items are matched by index, so piece i must be the child of place i and not
    // merely of some place.
    EXPECT_EQ(item.items()[i]->object().parent(), item.points()[i].get()) << "piece " << i << " sits on its own place";
    EXPECT_FLOAT_EQ(item.items()[i]->transform().position().x, 5.0f + static_cast<float>(i));
    EXPECT_FLOAT_EQ(item.active()[i].g, green.g) << "its colour is kept";
  }
}

// A shape the topping data does not list, or lists with no topping, has nothing to lay on: the
// stage ends at once, so the kitchen goes on to its coin.
TEST_F(KitchenTest, AShapeWithNoToppingsEndsTheToppingStageAtOnce) {
  // Heart is listed with no toppings and Star is not listed at all, so the two loop passes cover
  // both ways of having nothing to offer.
  DecorationInstaller data{.decoration = {{.shapeType = ShapeType::Heart, .decorations = {}}}};
  engine->appContext().BindInstance(data);
  for (ShapeType shape : {ShapeType::Heart, ShapeType::Star}) {
    SCOPED_TRACE(std::string(Name(shape)));
    auto& decorator = scene().Create("Toppings").Add<FinnishDecorator>();
    int ended = 0;
    decorator.OnEndState.Add(decorator, [&ended] { ++ended; });
    FormData form;
    form.shapeType = shape;
    decorator.StartState(form);
    // No Run comes between StartState and this check, so the end has to be announced within the
    // call itself, and only once.
    EXPECT_EQ(ended, 1) << "the stage is over";
    EXPECT_TRUE(decorator.decorations().empty()) << "no topping is offered";
  }
}

// --- The shape buttons --------------------------------------------------------------------------

struct ShapeRow {
  std::vector<FormButton*> buttons;
  std::vector<std::string> chosen;
};

TEST_F(KitchenTest, OneRewardChoosesOnlyTheShapeWhoseAdvertWasAskedForLast) {
  ShapeRow row;
  foundation::PlayerDatabase database;
  // One slot is shared by the whole row: every button gets the same pointer in Init, so the row
  // remembers a single asker and a later request takes the place of an earlier one.
  auto asker = std::make_shared<engine::Ref<FormButton>>();
  // The order matters, since the buttons are pressed in it below. Star asks for its advert first
  // and Heart last, with the bought shape in between.
  for (auto [shape, kind] : {std::pair{ShapeType::Star, AvariableType::WatchVideo}, std::pair{ShapeType::Pine, AvariableType::Buy},
                             std::pair{ShapeType::Heart, AvariableType::WatchVideo}}) {
    auto& image = engine::MakeImage(canvas->object(), "ui/icon_star", std::string(Name(shape)));
    image.object().Add<engine::Button>();
    auto& button = image.object().Add<FormButton>(FormButton::Settings{.shapeType = shape, .avariableType = kind, .price = 10});
    button.Init(database, asker);
    button.SelectForm.Add([&row](FormData f) { row.chosen.emplace_back(Name(f.shapeType)); });
    row.buttons.push_back(&button);
  }
  // Gives the new buttons a moment to start before they are pressed.
  Run(0.05);
  foundation::PlayerDatabase::Coins(5);
  for (FormButton* b : row.buttons) b->HandlePressed();
  EXPECT_TRUE(row.chosen.empty()) << "a locked shape waits; five coins buy nothing for ten";
  EXPECT_EQ(foundation::PlayerDatabase::Coins(), 5);
  // Two adverts were asked for but one reward is given, so exactly one shape may open.
  ads().OnGiveReward();
  Run(0.6);
  EXPECT_EQ(row.chosen, (std::vector<std::string>{"Heart"})) << "only the last advert's shape turns over and is chosen";

  // With an argument, Coins sets the purse instead of adding to it: 5 + 10 - 10 would leave 5, and
  // the check below expects 0.
  foundation::PlayerDatabase::Coins(10);
  row.buttons[1]->HandlePressed();
  // Read without a Run, so a bought shape has to be chosen during the press, unlike the advert
  // shape, which was given time to turn over.
  EXPECT_EQ(row.chosen.back(), "Pine") << "a shape that costs all the purse is bought";
  EXPECT_EQ(foundation::PlayerDatabase::Coins(), 0);
  EXPECT_EQ(row.buttons[1]->kind(), AvariableType::Avariable);
}

// --- The oven's broken works --------------------------------------------------------------------

TEST_F(KitchenTest, ACorkKnockedOutAloneBringsItsOilBottleOnceItHasHidden) {
  engine::Object& tank = scene().Create("Tank");
  engine::Object& bottleObject = scene().Create("Bottle");
  auto& bottle = bottleObject.Add<Bottle>(minigames::InteractableElement::Settings{.target = tank}, Bottle::Parts{});
  // The bottle begins hidden, so its being active at the end can only come from the cork's going.
  bottleObject.SetActive(false);
  engine::Object& place = scene().Create("Cork Home");
  engine::Object& corkObject = scene().Create("Cork");
  auto& cork = corkObject.Add<Cork>(minigames::InteractableElement::Settings{.target = place}, Mechanism::Parts{}, bottle);
  // Cork and bottle refer to each other. The cork takes the bottle when it is made, so the bottle
  // has to learn of the cork afterwards.
  bottle.SetCork(cork);
  // The cork is the only part listed, so it is the one that breaks, and the bottle has no other
  // way to be called in.
  auto& broken = scene().Create("Works").Add<BrokenMechanism>(BrokenMechanism::Settings{.interactableObjects = {cork}, .countSause = 1});
  Run(0.05);
  std::vector<engine::Ref<engine::Object>> spots = {scene().Create("Spot")};
  // Broke returns the spots still free. One spot went in and one part was broken, so none is left.
  auto left = broken.Broke(spots);
  EXPECT_TRUE(left.empty()) << "the spot it used is taken";
  Run(1.3);
  EXPECT_FALSE(corkObject.activeSelf()) << "the cork has flown off and hidden";
  EXPECT_TRUE(bottleObject.activeSelf()) << "the bottle comes, or nothing could be mended";
}

// --- A coin held out by a scene event -----------------------------------------------------------

TEST_F(KitchenTest, AHandThatHoldsOutACoinFliesItsStackToTheCounterWhenTheCoinIsTaken) {
  engine::Object& friendObject = scene().Create("Friend");
  friendObject.Add<Client>();
  engine::Object& handObject = friendObject.CreateChild("Hand");
  // The stack is a template, not an object: it is built only when called on a root, and the Coin
  // below carries it to be made later. Its two coins are what the final count rests on.
  engine::Template stack = [](engine::Object& root) {
    std::vector<engine::Ref<engine::Object>> coins = {root.CreateChild("Coin 1"), root.CreateChild("Coin 2")};
    root.Add<minigames::CoinsStack>(minigames::CoinsStack::Settings{.coins = coins});
  };
  auto& hand = handObject.Add<ClientInteractable>(ClientInteractable::Settings{
      .handPivot = {0.3f, 0.2f}, .coin = [stack](engine::Object& root) { root.Add<Coin>(Coin::Settings{.coinsStack = stack}); },
      .coinFrame = *coinFrame});
  int flown = 0;
  hand.CompleteFlingCoins.Add([&] { ++flown; });
  int before = coinFrame->Coins();
  hand.GiveCoin();
  Run(0.5);
  ASSERT_NE(hand.newCoin(), nullptr);
  EXPECT_EQ(hand.newCoin()->transform().localPosition(), glm::vec3(0.3f, 0.2f, 0.0f)) << "the coin sits in the hand";
  hand.newCoin()->HandlePressCoin(glm::vec3(1.0f));
  // The second press is deliberate. If it were taken as well, the counter would rise by 4 instead
  // of 2.
  hand.newCoin()->HandlePressCoin(glm::vec3(1.0f));
  Run(2.5);
  EXPECT_EQ(flown, 1);
  EXPECT_EQ(coinFrame->Coins(), before + 2) << "a coin is taken once, each of its stack's coins counted";
}

}  // namespace
}  // namespace pizzeria
