// The friend's card: how it opens, turns, buys a friend, shows its front and map, and resets clothes.
#include "characters/card/card.h"

#include "../dressing/dressing_fixture.h"
#include "characters/card/activities_panel.h"

namespace characters::testing {
namespace {

using foundation::CharactersName;
using foundation::ClothState;

// Horizontal place of the wardrobe tabs; they slide in towards smaller x.
float TabsX(BackSide& back) { return back.parts().tabsTransform->anchoredPosition().x; }

// At 1.9 seconds the tabs must not have moved; at 2.6 they must be in, one tab width left of the
// closed position. That leaves about 0.6 seconds for the slide after its two-second wait.
TEST_F(DressingTest, AnOwnedFriendsClosetOpensAtOnceAndTheTabsSlideInTwoSecondsLater) {
  Prepare(kTorvikInCap);
  Open();
  const float out = back().tabsClosedPositionX();
  const float width = back().parts().tabsTransform->sizeDelta().x;
  EXPECT_EQ(card().parts().closetAnimator->state(), "opened");
  EXPECT_FLOAT_EQ(TabsX(back()), out);
  Run(1.9);
  EXPECT_FLOAT_EQ(TabsX(back()), out);
  Run(0.7);
  EXPECT_NEAR(TabsX(back()), out - width, 0.5f);
  EXPECT_FALSE(card().parts().notActivePanel->activeSelf());
  EXPECT_EQ(RigGarments(), std::vector<std::string>{"hat_cap"});
}

TEST_F(DressingTest, AFriendNotOwnedGetsEmptyListsAClosedClosetAndThePriceCover) {
  Prepare(kTorvikInCap);
  Open(CharactersName::Dabbit);
  // Longer than the 2.6 seconds an owned friend's tabs need, so tabs still out here were never
  // sent in.
  Run(3.0);
  EXPECT_EQ(card().parts().closetAnimator->state(), "closed");
  EXPECT_FLOAT_EQ(TabsX(back()), back().tabsClosedPositionX());
  EXPECT_TRUE(Shown(panel(foundation::ClothesGroup::Hat)).empty());
  EXPECT_TRUE(card().parts().notActivePanel->activeSelf());
}

// One press of the purchase button: the purse before and after, whether the friend changes hands,
// and whether the no-money window is asked for.
struct BuyCase {
  const char* name;
  CharactersName who;
  int coins;
  bool bought;
  int coinsAfter;
  bool noMoney;
};

class BuyingAFriend : public DressingTest, public ::testing::WithParamInterface<BuyCase> {};

// Dabbit costs 1100 in the catalogue; Torvik is owned already.
TEST_P(BuyingAFriend, ThePurchaseButtonBuysTheFriendShownWhenThePurseCoversIt) {
  const BuyCase& c = GetParam();
  // The save owns only friend 0, which is Torvik, with no clothes; the purse is the part that
  // varies.
  Prepare(R"({"coins":)" + std::to_string(c.coins) + R"(,"characters":[{"name":0,"clothers":[],"carriedPrizes":[]}]})");
  Open(c.who);
  bool raised = false;
  // Replaces the window with a flag, so the test sees the request without any popup being opened.
  card().noMoneyWindow = [&raised] { raised = true; };
  card().parts().purchaseBt->OnClick();
  Run(0.1);
  // Torvik is owned from the start, so he counts as opened even though his case has `bought`
  // false.
  EXPECT_EQ(save().IsCharacterOpened(c.who), c.bought || c.who == CharactersName::Torvik);
  EXPECT_EQ(save().userData.GetCoins(), c.coinsAfter);
  EXPECT_EQ(raised, c.noMoney);
  // A purchase must refresh the open card at once: cover gone, closet open and the hats listed,
  // without opening the card again.
  if (c.bought) {
    EXPECT_FALSE(card().parts().notActivePanel->activeSelf());
    EXPECT_EQ(card().parts().closetAnimator->state(), "opened");
    EXPECT_EQ(Shown(panel(foundation::ClothesGroup::Hat)).size(), 4u);
  }
}

// The limit is tried from both sides: 1100 coins buy the friend and leave 0, while 1099 buy
// nothing and stay 1099. For a friend already owned the press neither charges nor complains.
const BuyCase kBuys[] = {
    {"ExactlyTheCost", CharactersName::Dabbit, 1100, true, 0, false},
    {"TooPoor", CharactersName::Dabbit, 1099, false, 1099, true},
    {"AlreadyOwned", CharactersName::Torvik, 5000, false, 5000, false},
};
// The case name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Card, BuyingAFriend, ::testing::ValuesIn(kBuys), [](const auto& info) { return std::string(info.param.name); });

// The card opens on its back but counts itself on the front, so the first turn shows the back
// again; turning back to the wardrobe must bring the tabs back for an owned friend.
TEST_F(DressingTest, TurningShowsTheBackAgainFirstAndTheTabsComeBackAfterEveryTurn) {
  Prepare(kTorvikInCap);
  Open();
  // Lets the opening slide finish, so that the tabs start from their place inside.
  Run(2.6);
  const float in = back().tabsClosedPositionX() - back().parts().tabsTransform->sizeDelta().x;
  FrontSide& front = *card().parts().frontSidePanel;

  card().Turn();
  Run(1.2);
  EXPECT_EQ(card().side(), Card::SideState::Back);
  EXPECT_TRUE(back().object().activeSelf());
  EXPECT_NEAR(TabsX(back()), in, 0.5f);

  card().Turn();
  Run(0.1);
  // A turn narrows the content to nothing and widens it again; a tenth of a second in, it is about
  // half as wide.
  EXPECT_NEAR(card().content()->transform().localScale().x, 0.5f, 0.1f) << "squeezing";
  Run(1.1);
  EXPECT_EQ(card().side(), Card::SideState::Front);
  EXPECT_TRUE(front.object().activeSelf());
  EXPECT_FALSE(back().object().activeSelf());
  // The width must come back to exactly 1, or errors would add up from turn to turn.
  EXPECT_FLOAT_EQ(card().content()->transform().localScale().x, 1.0f);
  // The activities came through the squeeze in place, back on their first page.
  const glm::vec2 strip = front.parts().activitiesScroll->content()->anchoredPosition();
  EXPECT_NEAR(strip.x, 0.0f, 0.5f);
  EXPECT_NEAR(strip.y, 0.0f, 0.5f);

  card().Turn();
  Run(1.2);
  EXPECT_TRUE(back().object().activeSelf());
  EXPECT_NEAR(TabsX(back()), in, 0.5f);
}

TEST_F(DressingTest, TheFrontShowsTheCataloguesEntry) {
  Prepare(kTorvikInCap);
  Open();
  const FrontSide::Settings& f = card().parts().frontSidePanel->parts();
  EXPECT_EQ(f.charName->text(), "Torvik");
  EXPECT_EQ(f.birthday->text(), "Birthday Born on the first snowy day");
  EXPECT_EQ(f.charCost->text(), "500");
  int shown = 0;
  // The panel may hold more image slots than the friend has activities, so only the active ones
  // are counted.
  for (auto& image : f.activitiesPanel->parts().images) shown += image->object().activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, 4);
  EXPECT_EQ(f.activitiesPanel->parts().pagination->pageCount(), 1);
}

// Pages round up: 4 activities fill one page, the fifth opens a second, and none at all gives 0
// pages. Only the first pair is spelled out, since it fixes the type for the rest of the list.
TEST(ActivitiesPages, FourPicturesToAPage) {
  for (auto [activities, pages] : {std::pair{0, 0}, {1, 1}, {4, 1}, {5, 2}, {8, 2}, {9, 3}}) {
    EXPECT_EQ(ActivitiesPanel::PagesFor(activities), pages) << activities;
  }
}

TEST_F(DressingTest, TheMapStartsOpenSoTheFirstPressHidesItAndTheSecondShowsIt) {
  Prepare(kTorvikInCap);
  Open();
  MapPanel& map = *card().parts().sidePanelMap;
  EXPECT_EQ(map.localList().size(), 2u) << "a pin for each place in the catalogue";
  EXPECT_EQ(map.currentState(), MapPanel::MapState::Open);
  // Despite its name the call toggles: from Open it closes the map.
  card().ShowLocation();
  EXPECT_EQ(map.currentState(), MapPanel::MapState::Close);
  EXPECT_FALSE(map.object().activeSelf());
  card().ShowLocation();
  EXPECT_EQ(map.currentState(), MapPanel::MapState::Open);
  EXPECT_TRUE(map.object().activeSelf());
}

TEST_F(DressingTest, ResetTakesEverythingOffAndRedrawsButLeavesAFriendWearingNothingAlone) {
  // State 2 is worn and state 1 is owned but not worn, so the rig starts with the cap and the
  // raincoat and without the boots.
  Prepare(R"({"coins":400,"characters":[{"name":0,"clothers":[{"name":"hat_cap","state":2,"group":0},)"
          R"({"name":"outfit_raincoat","state":2,"group":1},{"name":"shoes_boot","state":1,"group":2}],"carriedPrizes":[]}]})");
  Open();
  EXPECT_EQ(RigGarments(), (std::vector<std::string>{"hat_cap", "outfit_raincoat"}));
  back().ResetClothes();
  EXPECT_EQ(Saved(), (std::map<std::string, ClothState>{
                         {"hat_cap", ClothState::Available}, {"outfit_raincoat", ClothState::Available}, {"shoes_boot", ClothState::Available}}));
  EXPECT_TRUE(RigGarments().empty());
  EXPECT_EQ(Item(panel(foundation::ClothesGroup::Hat), "hat_cap").State(), ClothState::Available);

  // Taken after the first reset, when nothing is worn any more. The whole stored text is compared,
  // so a change to the purse or to another friend would show as well.
  const std::string stored = engine->system<engine::PreferenceSystem>()->store().GetString("UserSaver", "");
  Run(0.1);
  back().ResetClothes();
  EXPECT_EQ(engine->system<engine::PreferenceSystem>()->store().GetString("UserSaver", ""), stored);
}

// A friend without a dressing view shows its plain picture, and reset still puts its clothes away.
TEST_F(DressingTest, WithoutADressingViewThePlainPictureShowsAndResetStillSaves) {
  Prepare(kTorvikInCap);
  Open();
  // Destroyed at once and not at the end of the tick, because the next line already looks for the
  // friend's view and must not find it.
  back().CurrentDressingCharacter()->object().DestroyImmediate();
  back().Initialized(CharactersName::Torvik);
  EXPECT_EQ(back().CurrentDressingCharacter(), nullptr);
  EXPECT_TRUE(back().parts().character->enabled());
  back().ResetClothes();
  // The clothes are put away in the save itself, so this works with no view to redraw.
  EXPECT_EQ(Saved()["hat_cap"], ClothState::Available);
  EXPECT_TRUE(engine::log::TakeErrors().empty());
}

TEST_F(DressingTest, ClosingTheCardGoesBackToTheApartment) {
  Prepare(kTorvikInCap);
  Open();
  card().parts().closeBt->OnClick();
  // Leaves time for the scene change, which is not expected to be complete within the click.
  Run(0.5);
  EXPECT_EQ(engine->activeScene().name(), "ApartmentScene");
}

}  // namespace
}  // namespace characters::testing
