// The shop: which cards each tab offers, what a purchase takes and gives (coins, an advert, a
// friend handed to the apartment), and a free card that waits for its advert no longer than it
// should.
#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "shop_fixture.h"

namespace economy {
namespace {

using foundation::CharactersName;
using foundation::PackageType;
using foundation::PrizeState;

// Runs the shop against real save data, session data and advert service, and checks it by the
// cards on screen, the balances and the stored JSON. A test first decides who is at home, since
// the cards offered follow from the missing friends, then calls Start, Open, and Buy or Tab.
// Friends bought pass through the session's BoughtCharacters list, which outlives a single shop
// opening, so tests clear or fill it on purpose. Balances carry over in the same way between the
// rows of a table test.
class ShopPopUpTest : public testing::ShopTest {};

TEST_F(ShopPopUpTest, TheFriendsTabOffersEachMissingFriendAndOneCardWithAllOfThem) {
  struct Case {
    const char* name;
    std::vector<CharactersName> missing;
    std::vector<std::string> shown;
  };
  const std::vector<Case> cases = {
      {"one missing", {CharactersName::Dunmo}, {"Dunmo"}},
      {"two missing", {CharactersName::Jelvy, CharactersName::Fennaby}, {"Jelvy", "Fennaby", "2_characters"}},
      {"every shop friend missing",
       {CharactersName::Dunmo, CharactersName::Jelvy, CharactersName::Grizzet, CharactersName::Scowlox, CharactersName::Lunabel,
        CharactersName::Fennaby, CharactersName::Dabbit},
       {"Dunmo", "Jelvy", "Grizzet", "Scowlox", "Lunabel", "Fennaby", "Dabbit", "7_characters"}},
  };
  Start();
  for (const Case& c : cases) {
    // All rows share one save and OpenCharacter only adds, so the friends of the row before must
    // go first.
    save().userData.characters.Clear();
    for (CharactersName f : foundation::kFriends) {
      if (std::find(c.missing.begin(), c.missing.end(), f) == c.missing.end()) save().OpenCharacter(f);
    }
    Open();
    EXPECT_TRUE(shop->parts().togglesMap.at(PackageType::Character)->isOn()) << c.name;
    // Both lists are sorted because this test is about which cards appear, not their place in the
    // strip. The bundle's id carries the number missing: two friends give "2_characters", while a
    // single one gives no bundle.
    std::vector<std::string> shown = Shown();
    std::sort(shown.begin(), shown.end());
    std::vector<std::string> want = c.shown;
    std::sort(want.begin(), want.end());
    EXPECT_EQ(shown, want) << c.name;
    shop->Close();
    Run(0.05);
  }
}

TEST_F(ShopPopUpTest, WithEveryFriendAtHomeTheFriendsTabIsHiddenAndTheSpinsShow) {
  OwnAllBut({});
  Start();
  Open();
  EXPECT_FALSE(shop->parts().togglesMap.at(PackageType::Character)->object().activeSelf());
  EXPECT_TRUE(shop->parts().togglesMap.at(PackageType::Spins)->isOn());
  EXPECT_EQ(Shown(), (std::vector<std::string>{"spins_free", "spins_3", "spins_6", "spins_12"}));
  Tab(PackageType::Energy);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"energy_all"}));
}

TEST_F(ShopPopUpTest, APurchaseTakesThePriceOnceAndGivesTheCardsPrizes) {
  struct Case {
    const char* card;
    PackageType tab;
    int coins;
    int coinsAfter;
    int spinsGained;
    bool noMoney;
    std::vector<CharactersName> bought;
  };
  // The rows sit on the edges of the prices. 500 - 350 makes three spins cost 150; 120 coins buy
  // the energy exactly and leave 0, so a balance equal to the price is enough; 399 is one coin
  // short of Dunmo's 400.
  const std::vector<Case> cases = {
      {"spins_3", PackageType::Spins, 500, 350, 3, false, {}},
      {"spins_12", PackageType::Spins, 519, 519, 0, true, {}},
      {"energy_all", PackageType::Energy, 120, 0, 0, false, {}},
      {"Dunmo", PackageType::Character, 399, 399, 0, true, {}},
  };
  Own({CharactersName::Torvik, CharactersName::Tibbet});
  Start();
  auto& user = save().userData;
  for (const Case& c : cases) {
    foundation::SessionData::Instance().BoughtCharacters.clear();
    // ChangeCoins adds a difference, so the current balance is subtracted to land on the row's
    // figure: after the first row leaves 350, the second adds 519 - 350 = 169.
    user.ChangeCoins(c.coins - user.GetCoins());
    int spins = user.GetSpins();
    Open();
    Tab(c.tab);
    Buy(c.card);
    EXPECT_EQ(user.GetCoins(), c.coinsAfter) << c.card << " " << c.coins;
    EXPECT_EQ(user.GetSpins() - spins, c.spinsGained) << c.card << " " << c.coins;
    EXPECT_EQ(noMoney->object().activeSelf(), c.noMoney) << c.card << " " << c.coins;
    EXPECT_EQ(foundation::SessionData::Instance().BoughtCharacters, c.bought) << c.card << " " << c.coins;
    // Only a purchase that went through is compared with the stored JSON, which shows the new
    // balance was written and not just held in memory.
    if (!c.noMoney) {
      EXPECT_EQ(nlohmann::json::parse(Stored()).at("coins").get<int>(), c.coinsAfter) << "the price is saved: " << c.card;
    }
    // Closed for every row, shown or not, so that the popup seen in the next row can only come
    // from that row's purchase.
    noMoney->Close();
    shop->Close();
    Run(0.05);
  }
}

TEST_F(ShopPopUpTest, ABoughtFriendIsHandedToTheApartmentWhichLoads) {
  OwnAllBut({CharactersName::Dunmo, CharactersName::Jelvy});
  auto& user = save().userData;
  user.ChangeCoins(1000 - user.GetCoins());
  // Jelvy was bought earlier in this run and has not been welcomed yet: not offered twice.
  auto& bought = foundation::SessionData::Instance().BoughtCharacters;
  // This writes through a reference into the session list, and does so before the shop opens,
  // because the cards leave out friends waiting there as well as those at home.
  bought = {CharactersName::Jelvy};
  Start();
  int heard = 0;
  shop->OnCharactersBought.Add([&] { ++heard; });
  Open();
  EXPECT_EQ(Shown(), (std::vector<std::string>{"Dunmo"})) << "one friend left to buy: no all-friends card";
  Buy("Dunmo");
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(user.GetCoins(), 600);
  EXPECT_EQ(nlohmann::json::parse(Stored()).at("coins").get<int>(), 600);
  EXPECT_EQ(bought, (std::vector<CharactersName>{CharactersName::Jelvy, CharactersName::Dunmo})) << "the earlier one is kept";
  EXPECT_FALSE(save().IsCharacterOpened(CharactersName::Dunmo)) << "the apartment welcomes the friend, not the shop";
  // The list and the balance are checked before any frame runs; the change of scene needs a few
  // frames to arrive.
  Run(0.05);
  EXPECT_EQ(engine->activeScene().name(), "ApartmentScene");
}

TEST_F(ShopPopUpTest, TheAllFriendsCardBringsOnlyTheMissingOnesAndSpendsTheirCalendarGifts) {
  OwnAllBut({CharactersName::Dunmo, CharactersName::Jelvy, CharactersName::Lunabel});
  auto& gifts = save().userData.dailyGiftsData.dailyGifts;
  // The gifts with ids "2" and "3" are to end as Received, one from NonReceived and one from
  // AllowToReceive, so both open states are covered. The coin gift, the double id "0 1" and "11"
  // must keep their state, which rules out matching on part of an id.
  gifts = {{"2", 1, PrizeState::NonReceived}, {"coins_250", 2, PrizeState::NonReceived}, {"3", 3, PrizeState::AllowToReceive},
           {"0 1", 4, PrizeState::NonReceived}, {"11", 5, PrizeState::NonReceived}};
  // 990 is the exact price of the three-friend card, so the balance must end at 0.
  save().userData.ChangeCoins(990 - save().userData.GetCoins());
  Start();
  Open();
  Buy("3_characters");
  EXPECT_EQ(foundation::SessionData::Instance().BoughtCharacters,
            (std::vector<CharactersName>{CharactersName::Dunmo, CharactersName::Jelvy, CharactersName::Lunabel}));
  std::vector<PrizeState> states;
  for (const auto& g : gifts) states.push_back(g.state);
  EXPECT_EQ(states, (std::vector<PrizeState>{PrizeState::Received, PrizeState::NonReceived, PrizeState::Received,
                                             PrizeState::NonReceived, PrizeState::NonReceived}));
  EXPECT_EQ(save().userData.GetCoins(), 0);
}

TEST_F(ShopPopUpTest, AFreeCardGivesItsSpinsAfterEachAdvertAndOnlyThen) {
  OwnAllBut({});
  Start();
  auto& user = save().userData;
  int coins = user.GetCoins(), spins = user.GetSpins();
  Open();
  Buy("spins_free");
  EXPECT_EQ(user.GetSpins(), spins) << "nothing before the advert's reward";
  // The extra 0.2 seconds carries the run past the advert's end, so that the reward has been
  // handed over when the spins are read.
  Run(engine::LocalAdverts::kRewardedSeconds + 0.2);
  EXPECT_EQ(user.GetSpins(), spins + 1);
  EXPECT_EQ(user.GetCoins(), coins);
  EXPECT_FALSE(Card("spins_free").WaitingForReward());
  Run(0.5);  // the next advert loads
  Buy("spins_free");
  Run(engine::LocalAdverts::kRewardedSeconds + 0.2);
  EXPECT_EQ(user.GetSpins(), spins + 2) << "a free card has no limit";
}

TEST_F(ShopPopUpTest, AFreeCardStopsWaitingWhenNoAdvertPlaysOrTheShopCloses) {
  OwnAllBut({});
  // Set before Start, so that no advert is ready when the card is pressed.
  adverts().SetFailing(true);
  Start();
  auto& user = save().userData;
  auto& ads = Service<foundation::AdsService>();
  int spins = user.GetSpins();
  Open();
  Buy("spins_free");
  EXPECT_FALSE(Card("spins_free").WaitingForReward());
  adverts().SetFailing(false);
  // The answer is dropped: the call is there to make the service look for an advert again after
  // the failure, and the half second that follows gives it time to load.
  ads.HasRewardedVideo();
  Run(0.5);
  // Shown through the service and not through the card. A card still waiting from the failed
  // attempt would take this reward as its own and raise the spins.
  ASSERT_TRUE(ads.ShowRewardedAd()) << "an advert watched for something else";
  Run(engine::LocalAdverts::kRewardedSeconds + 0.2);
  EXPECT_EQ(user.GetSpins(), spins) << "the card did not play it";

  Run(0.5);
  Buy("spins_free");
  // The view is kept by reference so the same card can be asked again once the shop is closed.
  PackageItem& free = Card("spins_free");
  EXPECT_TRUE(free.WaitingForReward());
  shop->Close();
  EXPECT_FALSE(free.WaitingForReward());
  Run(engine::LocalAdverts::kRewardedSeconds + 0.2);
  EXPECT_EQ(user.GetSpins(), spins) << "closed before the reward, the shop grants nothing";
}

TEST_F(ShopPopUpTest, ClosingHidesTheShopSaysSoAndComesBackOnTheDefaultTab) {
  OwnAllBut({});
  Start();
  int closed = 0;
  shop->OnClosed.Add([&] { ++closed; });
  Open();
  EXPECT_EQ(audio->TakePlayedSounds().size(), 0u) << "no clip of that name in this scene's table";
  Tab(PackageType::Energy);
  shop->parts().closeButton->OnClick();
  EXPECT_FALSE(shop->object().activeSelf());
  EXPECT_EQ(closed, 1);
  // The tab is reset by closing, not by the next opening. With no friend missing, the default is
  // the spins tab.
  EXPECT_TRUE(shop->parts().togglesMap.at(PackageType::Spins)->isOn());
  EXPECT_FALSE(shop->parts().togglesMap.at(PackageType::Energy)->isOn());
  Open();
  EXPECT_EQ(Shown().front(), "spins_free");
}

}  // namespace
}  // namespace economy
