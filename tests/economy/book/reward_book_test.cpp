// The reward book in the running town: its tabs, the page built from the saved book, the rewards
// the games unlocked taken one by one and delivered to the street (with a finished group's gift),
// the advert offer, and saved rewards the book has no place for.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../../routes/route_support.h"
#include "app/game.h"
#include "economy/book/reward_book_controller.h"
#include "economy/book/town_building_rewards_manager.h"
#include "economy/book/town_reward.h"
#include "engine/runtime/playtest.h"
#include "engine/storage/prefs.h"
#include "engine/ui/canvas_group.h"

namespace economy {
namespace {

using foundation::BuildingName;
using json = nlohmann::json;
using Tab = BuildingTab::TabState;

// The saved book keeps buildings as numbers, so the tests write and compare these casts instead of
// the enum values.
constexpr int kPizza = static_cast<int>(BuildingName::Pizza);
constexpr int kFarm = static_cast<int>(BuildingName::Farm);
// Pizza's first group, then its gift; the second group's first reward.
const std::vector<std::string> kPizzaGroup = {"pizza_tree_round", "pizza_bush_flowers", "pizza_prop_bench"};
constexpr const char* kPizzaGift = "pizza_gift_1";
constexpr const char* kPizzaSecond = "pizza_prop_street_lamp";

// State 1 counts as unlocked and still waiting, state 2 as taken. In by, 2 marks a reward taken
// through an advert and 1 any other used here. The keys, "revicedBy" included, have to stay
// spelled as the book saves them, because the game reads this json back.
json Reward(const std::string& id, int state, int by = 1) { return {{"rewardId", id}, {"rewardState", state}, {"revicedBy", by}}; }

/// A saved book: per building its rewards; the counts follow from the states.
json SavedBook(const std::vector<std::pair<int, std::vector<json>>>& buildings) {
  json book = {{"buildingRewardDatas", json::array()}, {"numberOfUnlocked", 0}, {"numberOfTaken", 0}};
  for (const auto& [building, rewards] : buildings) {
    book["buildingRewardDatas"].push_back({{"buildingName", building}, {"buildingRewards", rewards}});
    for (const json& r : rewards) {
      // Deriving the counts keeps them in step with the states: Pizza with states 2 and 1 and Farm
      // with state 1 give numberOfUnlocked 2 and numberOfTaken 1.
      if (r["rewardState"] == 1) book["numberOfUnlocked"] = book["numberOfUnlocked"].get<int>() + 1;
      if (r["rewardState"] == 2) book["numberOfTaken"] = book["numberOfTaken"].get<int>() + 1;
    }
  }
  return book;
}

// Runs the whole game on a data folder of its own. A test calls StartTown first, because the other
// helpers reach through play and expect a town with a reward book in it.
class RewardBookPopupTest : public ::testing::Test {
 protected:
  /// The town on a data folder holding this saved book (and, when given, the building order).
  void StartTown(const json& book, const std::string& settings = {}) {
    // The folder is named after the running test, so repeated StartTown calls within one test work
    // on the same path.
    dir = routes::Fresh(::testing::UnitTest::GetInstance()->current_test_info()->name());
    {
      // The inner block ends this store's life before the game below starts on the same folder,
      // and Save comes first so that the book is there to be loaded.
      engine::PreferenceStore before(dir);
      before.SetString("RewardsSaver", book.dump());
      if (!settings.empty()) before.SetString("Settings", settings);
      before.Save();
    }
    engine::RunOptions o = routes::Options(dir);
    o.scene = "TownScene";
    play = std::make_unique<engine::Playtest>(o, app::Game());
    ASSERT_TRUE(play->ok()) << play->error();
    // Only 0.1 s passes here, which leaves a test time to look at the street before waiting
    // rewards make the book open by itself at half a second.
    auto start = play->Wait(0.1);
    ASSERT_EQ(start.scene, "TownScene");
  }
  void TearDown() override {
    // The game goes first, so that nothing is still running on the folder when it is deleted.
    play.reset();
    std::filesystem::remove_all(dir);
  }

  engine::Scene& scene() { return play->game().engine().activeScene(); }
  // Passing true lets the search find the book while its object is inactive; the sound test below
  // reads activeInHierarchy as false through this same call.
  RewardBookController& book() { return *scene().FindObjectOfType<RewardBookController>(true); }
  TownReward* Street(BuildingName b, const std::string& id) {
    auto* town = scene().FindObjectOfType<TownBuildingRewardsManager>(true);
    return town ? town->Find(b, id) : nullptr;
  }
  // False stands both for a reward that is not found and for one that is found but hidden.
  bool Shows(BuildingName b, const std::string& id) {
    TownReward* r = Street(b, id);
    return r && r->object().activeInHierarchy();
  }
  json Saved() {
    // Asks the running game's own preference store instead of opening a second one on the folder.
    // Without a saved book the fallback parses to an empty object.
    return json::parse(play->game().engine().system<engine::PreferenceSystem>()->store().GetString("RewardsSaver", "{}"));
  }
  json SavedReward(int building, const std::string& id) {
    json saved = Saved();
    for (const json& b : saved["buildingRewardDatas"]) {
      if (b["buildingName"] != building) continue;
      for (const json& r : b["buildingRewards"])
        if (r["rewardId"] == id) return r;
    }
    // A reward that is not found comes back as a null json. Asking that for "rewardState" gives
    // null again, so a comparison with 2 fails the expectation instead of throwing.
    return {};
  }
  float BookAlpha() { return book().parts().canvasGroup->alpha(); }
  /// Taps the centre of the first target whose path ends so; false when there is none.
  bool TapOn(const std::string& suffix) {
    const engine::PlaytestTarget* t = play->FindTarget(suffix);
    if (!t) return false;
    // The position is copied before the tap runs the game on, so the target pointer is not read
    // afterwards.
    float x = t->x, y = t->y;
    play->Tap(x, y);
    return true;
  }
  std::vector<std::string> Errors(const engine::PlaytestAnswer& a) { return a.errors; }

  std::filesystem::path dir;
  std::unique_ptr<engine::Playtest> play;
};

// The building order in the settings decides which tabs open. The locked tab is tapped before the
// open one, so the first check still sees Pizza and the second proves that taps on tabs do get
// through.
TEST_F(RewardBookPopupTest, TabsFollowOwnershipAndOnlyOwnedOnesSwitchThePage) {
  // Only the first three buildings of this order stand in the street; every book still has a tab.
  StartTown(SavedBook({}), R"({"buildings":["Pizza","Farm","Basketball"],"buildingOpenDelays":[0,0,0]})");
  ASSERT_TRUE(TapOn("BookButton"));
  auto opened = play->Wait(0.5);
  EXPECT_TRUE(opened.errors.empty()) << opened.errors.front();
  EXPECT_GT(BookAlpha(), 0.9f);
  EXPECT_EQ(book().buildingsTabs().size(), 9u) << "a tab for each building with a book, none for the ferris wheel";
  EXPECT_EQ(book().buildingsTabs().count(BuildingName::FerrisWheel), 0u);

  struct Case {
    BuildingName building;
    Tab state;
  };
  // Pizza is Selected because its page is the one shown, Farm and Basketball are Open because the
  // order names them, and Garage and Playground are Closed because it does not.
  for (const Case& c : {Case{BuildingName::Pizza, Tab::Selected}, Case{BuildingName::Farm, Tab::Open},
                        Case{BuildingName::Basketball, Tab::Open}, Case{BuildingName::Garage, Tab::Closed},
                        Case{BuildingName::Playground, Tab::Closed}}) {
    SCOPED_TRACE(foundation::Name(c.building));
    BuildingTab& tab = *book().buildingsTabs().at(c.building);
    EXPECT_EQ(tab.tabState(), c.state);
    EXPECT_EQ(tab.interactable(), c.state != Tab::Closed);
  }

  ASSERT_TRUE(TapOn("Garage Tab"));
  play->Wait(0.7);
  EXPECT_EQ(book().currentShownBuilding(), BuildingName::Pizza) << "a locked tab does nothing";
  ASSERT_TRUE(TapOn("Farm Tab"));
  auto switched = play->Wait(1.5);
  EXPECT_TRUE(switched.errors.empty()) << switched.errors.front();
  EXPECT_EQ(book().currentShownBuilding(), BuildingName::Farm);
  EXPECT_EQ(book().buildingsTabs().at(BuildingName::Farm)->tabState(), Tab::Selected);
  EXPECT_EQ(book().buildingsTabs().at(BuildingName::Pizza)->tabState(), Tab::Open);
  // The dictionary follows the page on show: after the switch Farm's id is in it and Pizza's has
  // gone, so a cell must be looked up again after a page change.
  EXPECT_EQ(book().gameRewardsDict().count("farm_bush_flowers"), 1u);
  EXPECT_EQ(book().gameRewardsDict().count(kPizzaGroup[0]), 0u) << "the old page is gone";

  ASSERT_TRUE(TapOn("RewardBook/Spread/Close"));
  play->Wait(0.5);
  EXPECT_LT(BookAlpha(), 0.01f);
}

// The advert belongs to the first reward not yet taken, except when that reward opens its group or
// when an advert has already taken one in the same group.
TEST_F(RewardBookPopupTest, APageShowsTakenRewardsUncoveredAndOffersTheAdvertOnlyWhereTheRuleAllows) {
  struct Case {
    const char* name;
    std::vector<json> pizza;
    const char* adOn;  // the cell with the advert button, or null
  };
  // In the third case the second reward has revicedBy 2, so the bench gets no button. In the last
  // case that advert lies in the first group; the second group has only its lamp, taken with 1, so
  // the next reward is offered again.
  const std::vector<Case> cases = {
      {"fresh book: the group's first reward is never for an advert", {}, nullptr},
      {"first taken: the second may be bought", {Reward(kPizzaGroup[0], 2)}, "pizza_bush_flowers"},
      {"one bought already in this group", {Reward(kPizzaGroup[0], 2), Reward(kPizzaGroup[1], 2, 2)}, nullptr},
      {"a new group starts over",
       {Reward(kPizzaGroup[0], 2), Reward(kPizzaGroup[1], 2, 2), Reward(kPizzaGroup[2], 2), Reward(kPizzaGift, 2),
        Reward(kPizzaSecond, 2)},
       "pizza_prop_flower_pot_tulips"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // No reward is in state 1 in these cases, so the book does not open by itself and the button
    // has to be tapped.
    StartTown(SavedBook({{kPizza, c.pizza}}));
    ASSERT_TRUE(TapOn("BookButton"));
    auto opened = play->Wait(1.5);
    EXPECT_TRUE(opened.errors.empty()) << opened.errors.front();
    EXPECT_EQ(book().currentShownBuilding(), BuildingName::Pizza);
    // The page has six cells however many rewards are taken; a taken one loses its shadow but
    // keeps its cell.
    EXPECT_EQ(book().gameRewardsDict().size(), 6u);
    for (const auto& [id, cell] : book().gameRewardsDict()) {
      bool taken = std::any_of(c.pizza.begin(), c.pizza.end(), [&](const json& r) { return r["rewardId"] == id; });
      EXPECT_EQ(cell->shadowShown(), !taken) << id;
      EXPECT_EQ(cell->hasAdButton, c.adOn && id == c.adOn) << id;
    }
    EXPECT_EQ(book().watchAddButton() != nullptr, c.adOn != nullptr);
    // The next StartTown uses the same folder. Without this reset the old game would still be
    // alive while the new save is written and the new game is built, because the assignment to
    // play destroys it last.
    play.reset();
  }
}

// Follows two waiting rewards in two buildings through one automatic run of the book: Pizza's page
// comes first, then Farm's, and the tabs return only when both are done.
TEST_F(RewardBookPopupTest, UnlockedRewardsAreTakenOneByOneAndDeliveredToTheStreet) {
  // Farm's first reward waits; Pizza's first is out already, its second waits too.
  StartTown(SavedBook({{kPizza, {Reward(kPizzaGroup[0], 2), Reward(kPizzaGroup[1], 1)}},
                       {kFarm, {Reward("farm_bush_flowers", 1)}}}));
  EXPECT_TRUE(Shows(BuildingName::Pizza, kPizzaGroup[0])) << "a taken reward stands in the street from the start";
  EXPECT_FALSE(Shows(BuildingName::Pizza, kPizzaGroup[1])) << "an unlocked one waits for its delivery";
  EXPECT_FALSE(Shows(BuildingName::Farm, "farm_bush_flowers"));
  EXPECT_FALSE(book().isShown());

  // With the 0.1 s from StartTown this makes 0.7 s, just past the moment the book opens.
  play->Wait(0.6);
  EXPECT_TRUE(book().isShown()) << "the book opens by itself half a second in";
  EXPECT_FALSE(book().tabsShown());
  EXPECT_EQ(book().currentShownBuilding(), BuildingName::Pizza);

  // Pizza's delivery has to be finished by about 9.7 s; the next wait leaves Farm's until about
  // 21.7 s.
  auto first = play->Wait(9.0);
  EXPECT_TRUE(first.errors.empty()) << first.errors.front();
  EXPECT_EQ(SavedReward(kPizza, kPizzaGroup[1])["rewardState"], 2);
  EXPECT_TRUE(Shows(BuildingName::Pizza, kPizzaGroup[1]));

  auto second = play->Wait(12.0);
  EXPECT_TRUE(second.errors.empty()) << second.errors.front();
  EXPECT_EQ(SavedReward(kFarm, "farm_bush_flowers")["rewardState"], 2);
  EXPECT_TRUE(Shows(BuildingName::Farm, "farm_bush_flowers"));
  EXPECT_EQ(Saved()["numberOfUnlocked"], 0);
  // Three are Pizza's two and Farm's one: the book started with one taken and two unlocked, and
  // each delivery moves one from the first count to the second.
  EXPECT_EQ(Saved()["numberOfTaken"], 3);
  EXPECT_FALSE(book().isShown()) << "done, the book stays closed";
  EXPECT_LT(BookAlpha(), 0.01f);
  EXPECT_TRUE(book().tabsShown());
  // A cell leaves its page for the delivery, so its parent shows whether it was put back.
  EXPECT_EQ(book().gameRewardsDict().at("farm_bush_flowers")->object().parent()->name(), "Group 1")
      << "the cell is back on its page";
}

// The gift has no entry in the saved book at the start. Delivering the third reward adds one that
// is already taken, so the gift never adds to numberOfUnlocked, which ends at 0.
TEST_F(RewardBookPopupTest, AGroupsLastRewardBringsItsGiftAlong) {
  StartTown(SavedBook({{kPizza, {Reward(kPizzaGroup[0], 2), Reward(kPizzaGroup[1], 2), Reward(kPizzaGroup[2], 1)}}}));
  EXPECT_FALSE(Shows(BuildingName::Pizza, kPizzaGift));
  auto done = play->Wait(20.0);
  EXPECT_TRUE(done.errors.empty()) << done.errors.front();
  EXPECT_EQ(SavedReward(kPizza, kPizzaGroup[2])["rewardState"], 2);
  json gift = SavedReward(kPizza, kPizzaGift);
  EXPECT_EQ(gift["rewardState"], 2);
  EXPECT_EQ(gift["revicedBy"], 1);
  EXPECT_EQ(Saved()["numberOfUnlocked"], 0);
  EXPECT_TRUE(Shows(BuildingName::Pizza, kPizzaGroup[2]));
  EXPECT_TRUE(Shows(BuildingName::Pizza, kPizzaGift));
}

// Only Pizza's first reward is taken, which makes the second the one on offer. The test looks once
// while the bought cell is still moving and once after it has landed.
TEST_F(RewardBookPopupTest, AnAdvertTakesTheNextRewardWhileTheTabsWait) {
  StartTown(SavedBook({{kPizza, {Reward(kPizzaGroup[0], 2)}}}));
  play->Wait(3.0);  // an advert is ready
  ASSERT_TRUE(TapOn("BookButton"));
  play->Wait(1.5);
  ASSERT_TRUE(TapOn("Watch Ad/Button"));
  play->Wait(3.5);  // the advert card rewards at 3 s
  // Half a second after the advert pays out the reward is already recorded with 2, well before the
  // delivery to the street is checked.
  EXPECT_EQ(SavedReward(kPizza, kPizzaGroup[1])["revicedBy"], 2);
  EXPECT_FALSE(book().tabsShown()) << "no page switch while the cell is on its way";
  // Hidden tabs are no tap targets either, so FindTarget has nothing to return for Farm.
  EXPECT_EQ(play->FindTarget("Farm Tab"), nullptr);

  auto done = play->Wait(10.0);
  EXPECT_TRUE(done.errors.empty()) << done.errors.front();
  EXPECT_EQ(SavedReward(kPizza, kPizzaGroup[1])["rewardState"], 2);
  EXPECT_TRUE(Shows(BuildingName::Pizza, kPizzaGroup[1]));
  EXPECT_TRUE(book().tabsShown());
  // The second reward now carries revicedBy 2, so the group's third is not offered, as in the
  // third case of the page test.
  EXPECT_EQ(book().watchAddButton(), nullptr) << "one advert reward to a group";
}

// Both rewards are saved as unlocked, which would make the book open at each start. They are
// marked taken without a delivery, bringing numberOfUnlocked from 2 to 0.
TEST_F(RewardBookPopupTest, SavedRewardsWithoutAPlaceInTheBookAreSetAsideSoTheBookStopsOpening) {
  // An id the book lacks, and a reward of a building that has no book at all.
  StartTown(SavedBook({{kPizza, {Reward("pizza_unknown", 1)}},
                       {static_cast<int>(BuildingName::FerrisWheel), {Reward("wheel_thing", 1)}}}));
  auto done = play->Wait(4.0);
  // Only the building without a book may log an error. Any other message fails the loop, so the
  // unknown Pizza id has to be set aside silently.
  std::vector<std::string> expected = {"No data for building FerrisWheel"};
  for (const std::string& e : done.errors) {
    EXPECT_TRUE(std::any_of(expected.begin(), expected.end(), [&](auto& x) { return e.find(x) != std::string::npos; })) << e;
  }
  EXPECT_EQ(Saved()["numberOfUnlocked"], 0);
  EXPECT_EQ(SavedReward(kPizza, "pizza_unknown")["rewardState"], 2);
  EXPECT_FALSE(book().isShown());
  EXPECT_TRUE(book().tabsShown());
}


TEST_F(RewardBookPopupTest, AStreetDecorationPlaysItsSoundOnceAndNotUnderThePopup) {
  StartTown(SavedBook({{kPizza, {Reward(kPizzaGroup[0], 2)}}}));
  const engine::PlaytestTarget* bookButton = play->FindTarget("BookButton");
  ASSERT_NE(bookButton, nullptr);
  // The button's position is kept while the button can still be found; later the test taps this
  // bare point when the popup lies over it.
  const glm::vec2 bookAt{bookButton->x, bookButton->y};
  play->Drag(900, 400, 500, 400, 0.5);  // along to the pizzeria
  play->Wait(1.0);
  const engine::PlaytestTarget* target = play->FindTarget("Building Pizza/Reward " + kPizzaGroup[0]);
  ASSERT_NE(target, nullptr);
  float x = target->x, y = target->y;
  // Counts the "pop" sounds in one answer, so each expectation below looks at the sounds of its
  // own tap only.
  auto Pops = [](const engine::PlaytestAnswer& a) { return std::count(a.sounds.begin(), a.sounds.end(), "pop"); };

  EXPECT_EQ(Pops(play->Tap(x, y)), 1);
  EXPECT_EQ(Pops(play->Tap(x, y)), 0) << "a tap while it plays does not start it again";
  play->Wait(1.0);
  // The tap reached the pizzeria behind it too, whose popup now covers the HUD, the book's button
  // with it: a tap there does not open the book.
  play->Tap(bookAt.x, bookAt.y);
  play->Wait(0.5);
  EXPECT_FALSE(book().object().activeInHierarchy()) << "the book's button answers through the popup";
  // The popup has to be closed before the book's button can be reached again.
  ASSERT_TRUE(TapOn("ChoosingPopUp/Window/Close"));
  play->Wait(1.0);
  ASSERT_TRUE(TapOn("BookButton"));
  play->Wait(0.5);
  EXPECT_EQ(Pops(play->Tap(x, y)), 0) << "the open book covers it";

  // Asked to open while open, the book neither fades again nor answers.
  bool answered = false;
  // The book is already shown, so this call must leave the callback alone. Half a second is enough
  // to tell, as closing the book in the first test is finished within the same wait.
  book().SetActive(true, RewardBookController::kFadeSeconds, false, [&] { answered = true; });
  play->Wait(0.5);
  EXPECT_FALSE(answered);
}

}  // namespace
}  // namespace economy
