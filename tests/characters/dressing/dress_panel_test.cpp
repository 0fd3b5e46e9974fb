// The wardrobe list: what a tap on a garment does to the purse, the save, the picture and the log.
#include "characters/dressing/dress_panel.h"

#include "dressing_fixture.h"

namespace characters::testing {
namespace {

using foundation::ClothesGroup;
using foundation::ClothState;

// One tap on a garment. `asks` tells whether the confirmation must appear; `stateAfter` is checked
// both in the save and on the list item.
struct PurchaseCase {
  const char* name;
  int coins;
  const char* garment;
  ClothesGroup group;
  bool asks;
  int coinsAfter;
  ClothState stateAfter;
};

// Runs the body below once for each PurchaseCase, each time with a freshly prepared save.
class PurchaseRules : public DressingTest, public ::testing::WithParamInterface<PurchaseCase> {};

// The wardrobe's prices: the beanie costs 200, the crown 500, the boots 250.
TEST_P(PurchaseRules, ATapBuysOnlyWhatThePurseCovers) {
  const PurchaseCase& c = GetParam();
  Prepare(R"({"coins":)" + std::to_string(c.coins) +
          R"(,"characters":[{"name":0,"clothers":[{"name":"hat_cap","state":2,"group":0},)"
          R"({"name":"shoes_boot","state":1,"group":2}],"carriedPrizes":[]}]})");
  Open();
  DressPanel& list = panel(c.group);
  // The tap below goes to a place on the screen, so the garment's own tab has to be opened first.
  // The group's number serves as the index of its tab.
  back().ShowClothPanel(back().parts().category[static_cast<int>(c.group)]);
  Events();
  Tap(Item(list, c.garment).parts().toBuyBt->rect());
  // Gives the popup time to open before its button is tapped.
  Run(0.6);

  EXPECT_EQ(confirmation().object().activeSelf(), c.asks);
  // The no-money popup is due only when nothing was asked and the garment is not in the save. The
  // crown at 499 coins meets both conditions; the boots, already owned, do not.
  EXPECT_EQ(noMoney().object().activeSelf(), !c.asks && Saved().count(c.garment) == 0);
  if (c.asks) {
    EXPECT_EQ(confirmation().messageText()->text(), "Proceed Purchase?");
    Tap(confirmation().okButton()->rect());
    Run(0.1);
  }
  EXPECT_EQ(save().userData.GetCoins(), c.coinsAfter);
  // A garment missing from the save reads as the map's default value, which is NoCloth. That is
  // how the case one coin short passes.
  EXPECT_EQ(Saved()[c.garment], c.stateAfter);
  EXPECT_EQ(Item(list, c.garment).State(), c.stateAfter);
}

// The price is taken only after the confirmation: 400 less 200 leaves 200, and 500 less 500 leaves
// 0, so a purse equal to the price is enough. The boots are put on without asking and the 10 coins
// stay.
const PurchaseCase kPurchases[] = {
    {"EnoughCoins", 400, "hat_beanie", ClothesGroup::Hat, true, 200, ClothState::Selected},
    {"ExactlyTheCost", 500, "hat_crown", ClothesGroup::Hat, true, 0, ClothState::Selected},
    {"OneCoinShort", 499, "hat_crown", ClothesGroup::Hat, false, 499, ClothState::NoCloth},
    {"AlreadyOwnedIsPutOnForNothing", 10, "shoes_boot", ClothesGroup::Other, false, 10, ClothState::Selected},
};
INSTANTIATE_TEST_SUITE_P(Wardrobe, PurchaseRules, ::testing::ValuesIn(kPurchases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DressingTest, ABoughtGarmentIsWornAtOnceAndEachStepIsLogged) {
  Prepare(kTorvikInCap);
  Open();
  DressPanel& hats = panel(ClothesGroup::Hat);
  // Calls the panel's handler directly, so neither the open tab nor the item's place on the screen
  // matters here.
  hats.OnClicked(Item(hats, "hat_party"));
  // Stops the test if no purchase is waiting, since pressing the button would then prove nothing.
  ASSERT_TRUE(confirmation().object().activeSelf());
  confirmation().okButton()->OnClick();
  Run(0.1);

  EXPECT_EQ(save().userData.GetCoins(), 100);
  // Buying also puts the garment on, and only one hat can be worn: the cap drops to Available but
  // stays owned.
  EXPECT_EQ(Saved(), (std::map<std::string, ClothState>{
                         {"hat_cap", ClothState::Available}, {"hat_beanie", ClothState::Available}, {"hat_party", ClothState::Selected}}));
  EXPECT_EQ(RigGarments(), std::vector<std::string>{"hat_party"});
  // The order is part of the check: the attempt is logged at the tap, then the selection, and the
  // purchase last. The texts are compared letter by letter.
  EXPECT_EQ(Events(), (std::vector<std::string>{"dressing_room_purcheses:Torvik=attempting_to_purchese_Hat_hat_party",
                                                "dressing_room_selection:Torvik=select_Hat_hat_party",
                                                "dressing_room_purcheses:Torvik=purchesed_Hat_hat_party"}));
  // The stored player record already holds it.
  EXPECT_NE(engine->system<engine::PreferenceSystem>()->store().GetString("UserSaver", "").find("hat_party"), std::string::npos);
}

TEST_F(DressingTest, TooPoorShowsTheNoMoneyPopupAndChangesNothingButTheAttempt) {
  Prepare(R"({"coins":120,"characters":[{"name":0,"clothers":[],"carriedPrizes":[]}]})");
  Open();
  // Read after Open, so that anything opening the card may store is not mistaken for an effect of
  // the tap.
  const std::string before = engine->system<engine::PreferenceSystem>()->store().GetString("UserSaver", "");
  DressPanel& hats = panel(ClothesGroup::Hat);
  hats.OnClicked(Item(hats, "hat_cap"));
  Run(0.1);
  EXPECT_TRUE(noMoney().object().activeSelf());
  EXPECT_FALSE(confirmation().object().activeSelf());
  EXPECT_EQ(Events(), std::vector<std::string>{"dressing_room_purcheses:Torvik=attempting_to_purchese_Hat_hat_cap"});
  // The stored record must be the same text as before: a refused purchase leaves only its log
  // entry behind.
  EXPECT_EQ(engine->system<engine::PreferenceSystem>()->store().GetString("UserSaver", ""), before);
  EXPECT_EQ(Item(hats, "hat_cap").State(), ClothState::NoCloth);
}

TEST_F(DressingTest, OneGarmentIsWornInAGroupAndATapOnItTakesItOff) {
  Prepare(kTorvikInCap);
  Open();
  DressPanel& hats = panel(ClothesGroup::Hat);
  hats.OnClicked(Item(hats, "hat_beanie"));
  // Choosing the beanie takes off the cap in the same group without a tap of its own; item, mark,
  // save and rig must all agree on it.
  EXPECT_EQ(Item(hats, "hat_cap").State(), ClothState::Available);
  EXPECT_FALSE(Item(hats, "hat_cap").parts().isWorn->object().activeSelf());
  EXPECT_TRUE(Item(hats, "hat_beanie").parts().isWorn->object().activeSelf());
  EXPECT_EQ(Saved(), (std::map<std::string, ClothState>{{"hat_cap", ClothState::Available}, {"hat_beanie", ClothState::Selected}}));
  EXPECT_EQ(RigGarments(), std::vector<std::string>{"hat_beanie"});

  // The second tap on the same item takes it off. It goes back to Available, not NoCloth, because
  // it is still owned.
  hats.OnClicked(Item(hats, "hat_beanie"));
  EXPECT_EQ(Saved(), (std::map<std::string, ClothState>{{"hat_cap", ClothState::Available}, {"hat_beanie", ClothState::Available}}));
  EXPECT_EQ(Item(hats, "hat_beanie").State(), ClothState::Available);
  EXPECT_TRUE(RigGarments().empty());
  // One entry for each tap: the cap that made way for the beanie is not logged as deselected.
  EXPECT_EQ(Events(), (std::vector<std::string>{"dressing_room_selection:Torvik=select_Hat_hat_beanie",
                                                "dressing_room_selection:Torvik=deselect_Hat_hat_beanie"}));
}

TEST_F(DressingTest, ItemsShowPriceTagsOnlyForGarmentsNotOwnedAndAreReusedAcrossTabs) {
  Prepare(kTorvikInCap);
  Open();
  DressPanel& hats = panel(ClothesGroup::Hat);
  ASSERT_EQ(Shown(hats).size(), 4u);
  // The tag depends on owning, not on wearing: the cap is worn and the beanie is only owned, and
  // neither shows a price.
  EXPECT_FALSE(Item(hats, "hat_cap").parts().blockedCostPanel->object().activeSelf());
  EXPECT_FALSE(Item(hats, "hat_beanie").parts().blockedCostPanel->object().activeSelf());
  EXPECT_TRUE(Item(hats, "hat_crown").parts().blockedCostPanel->object().activeSelf());
  EXPECT_EQ(Item(hats, "hat_crown").parts().costText->text(), "500");

  // The same list shows another group's garments in the items it made, hiding those left over.
  hats.Initialize(*engine->appContext().Resolve<foundation::ClothersRepositoty>().kidCloths.begin(), ClothesGroup::Other,
                  foundation::CharactersName::Torvik, nullptr);
  // Two garments are on show while the list still holds the four items made for the hats: two were
  // refilled and two hidden.
  EXPECT_EQ(Shown(hats).size(), 2u);
  EXPECT_EQ(hats.items().size(), 4u);
}

// A free garment not owned shows no price, still asks, and is bought for nothing.
TEST_F(DressingTest, AFreeGarmentAsksAndCostsNothing) {
  Prepare(R"({"coins":0,"characters":[{"name":0,"clothers":[],"carriedPrizes":[]}]})");
  Open();
  // A wardrobe made just for this test, with a single hat at cost 0, so that an empty purse of 0
  // coins covers the price.
  foundation::KidCloth wardrobe{.kidName = foundation::CharactersName::Torvik,
                                .hatsInfos = {{.clothName = "hat_cap", .noCloth = "cast/hat_cap", .cloth = "cast/hat_cap", .cost = 0}}};
  DressPanel& hats = panel(ClothesGroup::Hat);
  hats.Initialize(wardrobe, ClothesGroup::Hat, foundation::CharactersName::Torvik, nullptr);
  // Fetched after Initialize, which fills the items anew for the wardrobe it is given.
  Dress& cap = Item(hats, "hat_cap");
  EXPECT_FALSE(cap.parts().blockedCostPanel->object().activeSelf());
  hats.OnClicked(cap);
  // Even at no cost the garment goes through the confirmation; a tap alone does not add it to the
  // save.
  ASSERT_TRUE(confirmation().object().activeSelf());
  confirmation().okButton()->OnClick();
  // Checked without a Run in between: the purchase is saved within the click itself.
  EXPECT_EQ(Saved()["hat_cap"], ClothState::Selected);
  EXPECT_EQ(save().userData.GetCoins(), 0);
}

// With no picture of the friend, a tap still changes and saves the clothes.
TEST_F(DressingTest, WithoutADressingViewATapStillSaves) {
  Prepare(kTorvikInCap);
  Open();
  DressPanel& hats = panel(ClothesGroup::Hat);
  hats.Initialize(*engine->appContext().Resolve<foundation::ClothersRepositoty>().kidCloths.begin(), ClothesGroup::Hat,
                  foundation::CharactersName::Torvik, nullptr);
  // The panel was just given a null view, so this tap has no picture to dress. The beanie is
  // already owned, so no confirmation stands between the tap and the save.
  hats.OnClicked(Item(hats, "hat_beanie"));
  EXPECT_EQ(Saved()["hat_beanie"], ClothState::Selected);
  // A missing view is an accepted state and must not be logged as an error.
  EXPECT_TRUE(engine::log::TakeErrors().empty());
}

}  // namespace
}  // namespace characters::testing
