// The prize sets of the calendar and the wheels, drawn on the game's seeded generator.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "../economy_fixture.h"
#include "economy/generators/daily_generator.h"
#include "economy/generators/prizes_generator_service.h"
#include "economy/generators/sticker_generator.h"
#include "economy/generators/wheel_generator.h"

namespace economy {
namespace {

using foundation::PrizeModel;
using foundation::ProductType;
using foundation::PurchaseType;

std::vector<std::string> Ids(const std::vector<const PrizeModel*>& set) {
  std::vector<std::string> ids;
  for (const PrizeModel* p : set) ids.push_back(p ? p->id : "<none>");
  return ids;
}

// Rows made without a weight get 1, so only the sticker test, which passes 9, 0 and 1, has rows of
// unequal weight.
PrizeModel Row(PurchaseType pt, ProductType kind, std::string id, int amount, int weight = 1) {
  return PrizeModel{.purchaseType = pt, .productType = kind, .id = std::move(id), .amount = amount, .weight = weight};
}

/// A catalogue of `characters` friends, `apartment` apartment prizes and the usual coins and spins.
foundation::PrizesInfo Catalogue(int characters, int apartment) {
  // The rows live inside the returned object, and the generators hand out pointers to them. A test
  // must therefore keep its catalogue in a named variable for as long as it reads the set.
  foundation::PrizesInfo info;
  // 50 and 200 are amounts the calendar has to leave out. That leaves four coin prizes (250, 500,
  // 750, 1000), which with the three spins make seven fillers.
  for (int a : {50, 200, 250, 500, 750, 1000})
    info.prizesData.push_back(Row(PurchaseType::Consumables, ProductType::Coins, "coins_" + std::to_string(a), a));
  // The spins go in as 3, 2, 5, so a rising order in a set has to come from the generator and not
  // from the catalogue.
  for (int s : {3, 2, 5})
    info.prizesData.push_back(Row(PurchaseType::Consumables, ProductType::Spin, "spin_" + std::to_string(s), s));
  for (int c = 0; c < characters; ++c)
    info.prizesData.push_back(Row(PurchaseType::NonConsumables, ProductType::Character, "c" + std::to_string(c), 1));
  for (int a = 0; a < apartment; ++a)
    info.prizesData.push_back(Row(PurchaseType::NonConsumables, ProductType::ApartementReward, "A" + std::to_string(a), 1));
  // The layout test would show this row as f. With no friends and no apartment prizes it expects
  // seven fillers, not eight, so the decoration must not be drawn.
  info.prizesData.push_back(Row(PurchaseType::NonConsumables, ProductType::Decoration, "decor", 1));
  return info;
}

class GeneratorsTest : public testing::EconomyTest {
 protected:
  // The base set-up has to come first, because it makes the engine and registers the scene that
  // Start() loads. `build` stays empty, so the scene holds only the sound table.
  void SetUp() override {
    EconomyTest::SetUp();
    Start();
  }
};

TEST_F(GeneratorsTest, ANewPlayersFirstCalendarIsTheFirstEightFriendsOfTheCatalogue) {
  PrizesGeneratorService& service = Service<PrizesGeneratorService>();
  service.ContexGenerator(std::make_shared<DailyGenerator>(catalogue()));
  // "0 1" is a single prize naming two characters, so this is a set of eight although nine numbers
  // are listed. The order is the catalogue's, which is why 7 follows 11.
  EXPECT_EQ(Ids(service.ExecuteGeneration()), (std::vector<std::string>{"0 1", "2", "3", "4", "5", "9", "11", "7"}));
  // Every friend owned: coins above 200 and spins fill the whole set, the furniture among them.
  std::vector<const PrizeModel*> owned;
  // The owned list points at the catalogue's own rows, so prizesData must not grow or be replaced
  // while the list is in use.
  for (const PrizeModel& p : catalogue().prizesData)
    if (p.productType == ProductType::Character) owned.push_back(&p);
  auto set = DailyGenerator(catalogue(), owned).Generate();
  EXPECT_EQ(set.size(), 8u);
  // With no friend left to offer, two places of the eight go to furniture and the other six to
  // coins and spins.
  EXPECT_EQ(std::count_if(set.begin(), set.end(), [](auto* p) { return p->productType == ProductType::ApartementReward; }), 2);
}

TEST_F(GeneratorsTest, CalendarSetsPlaceFurnitureEvenlyAndFillersRiseWithinTheirKind) {
  struct Case {
    int characters, apartment;
    const char* layout;  // C friend, A apartment, f filler
  };
  // Friends fill the set first, so ten of them leave no room for furniture. Three friends leave
  // five places: three for furniture and two for fillers, giving AfAfA after the CCC.
  const Case cases[] = {
      {10, 3, "CCCCCCCC"},
      {3, 3, "CCCAfAfA"},
      {0, 3, "AffAffAf"},
      {2, 3, "CCAffAfA"},  // the third place (6) is past the end of the fillers: it goes last
      {5, 0, "CCCCCfff"},
      {0, 0, "fffffff"},  // seven coins and spins above 200 are all there is
  };
  for (const Case& c : cases) {
    // The layout must be the same for each seed; only the choice of fillers may vary with the
    // draw.
    for (uint64_t seed : {1u, 7u, 42u}) {
      // Seeding right before the draw makes each case independent of the ones before it, so a
      // failure can be repeated from the seed in its trace.
      engine::Rand().Seed(seed);
      foundation::PrizesInfo info = Catalogue(c.characters, c.apartment);
      auto set = DailyGenerator(info).Generate();
      std::string layout;
      for (const PrizeModel* p : set)
        layout += p->productType == ProductType::Character ? 'C' : p->productType == ProductType::ApartementReward ? 'A' : 'f';
      SCOPED_TRACE(std::to_string(c.characters) + " friends, " + std::to_string(c.apartment) + " apartment, seed " +
                   std::to_string(seed));
      EXPECT_EQ(layout, c.layout);
      // Coins and spins are tracked apart because the two kinds may alternate: coins 250, spin 2,
      // coins 500, spin 3 is a valid order. Starting from 0 lets the first of each kind pass.
      int lastCoins = 0, lastSpins = 0;
      for (const PrizeModel* p : set) {
        // 200 is the edge of the rule: the amount has to be above it, so coins_200 is refused
        // along with coins_50.
        EXPECT_NE(p->id, "coins_200");
        EXPECT_NE(p->id, "coins_50");
        // For a friend or a piece of furniture this binds to lastSpins, which does no harm because
        // the next condition keeps such prizes from reading or changing it.
        int& last = p->productType == ProductType::Coins ? lastCoins : lastSpins;
        if (p->productType == ProductType::Coins || p->productType == ProductType::Spin) {
          // The comparison is strict, so it also catches the same filler being used twice: a
          // second coins_250 would fail against the first.
          EXPECT_GT(p->amount, last) << p->id;
          last = p->amount;
        }
      }
      if (c.characters == 0 && c.apartment == 0) {
        // Comparing addresses counts distinct rows, so seven here means that each filler was used
        // once and none was repeated to fill the eighth place.
        EXPECT_EQ(std::set<const PrizeModel*>(set.begin(), set.end()).size(), 7u) << "all seven fillers, one missing place";
      }
    }
  }
}

TEST_F(GeneratorsTest, ASetOfTwoOrThreeFillersIsOrderedByPairs) {
  // Four friends and two apartment prizes leave two fillers; one friend fewer, three.
  for (int characters : {4, 3}) {
    for (uint64_t seed = 1; seed < 20; ++seed) {
      engine::Rand().Seed(seed);
      foundation::PrizesInfo info = Catalogue(characters, 2);
      auto set = DailyGenerator(info).Generate();
      ASSERT_EQ(set.size(), 8u);
      // Only the spins are collected. A draw with one spin or none passes trivially, so many seeds
      // are tried; a pair left in catalogue order would read 3, 2 and fail.
      std::vector<int> spins;
      for (const PrizeModel* p : set)
        if (p->productType == ProductType::Spin) spins.push_back(p->amount);
      EXPECT_TRUE(std::is_sorted(spins.begin(), spins.end())) << seed;
    }
  }
}

TEST_F(GeneratorsTest, WheelsHoldSixCoinPrizesAndTwoSpinsOrTheStreetReward) {
  const std::set<std::string> plain = {"coins_50", "coins_100", "coins_250", "coins_500",
                                       "coins_750", "coins_1000", "spin_2", "spin_3"};
  std::set<std::string> street = plain;
  // The street reward takes the place of spin_3, so both kinds of wheel have eight different
  // prizes.
  street.erase("spin_3");
  street.insert("street_reward");
  // Whole sequences are kept here, so two wheels with the same prizes in a different order count
  // as two entries. More than one entry after three seeds shows that the order depends on the
  // draw.
  std::set<std::vector<std::string>> orders;
  for (uint64_t seed : {3u, 4u, 5u}) {
    engine::Rand().Seed(seed);
    auto set = Ids(WheelGenerator(catalogue(), save(), false).Generate());
    EXPECT_EQ(std::set<std::string>(set.begin(), set.end()), plain);
    orders.insert(set);
    auto withStreet = Ids(WheelGenerator(catalogue(), save(), true).Generate());
    EXPECT_EQ(std::set<std::string>(withStreet.begin(), withStreet.end()), street);
  }
  EXPECT_GT(orders.size(), 1u) << "shuffled";
}

TEST_F(GeneratorsTest, AWheelRefillNeverOffersAnOwnedCarPart) {
  // The wheel is made before anything is bought, so the checks below hold only if ownership is
  // looked up in the save at each draw and not remembered from construction.
  WheelGenerator wheel(catalogue(), save(), false);
  std::set<std::string> parts;
  for (const PrizeModel& p : catalogue().prizesData)
    if (p.productType == ProductType::CarCustomizationDetail) parts.insert(p.id);
  save().ToBuyCustomizationPart("light_sun", 0);
  bool sawPart = false;
  for (int i = 0; i < 400; ++i) {
    const PrizeModel* p = wheel.GenerateItem();
    ASSERT_NE(p, nullptr);
    EXPECT_NE(p->id, "light_sun");
    // A refill may be a consumable or a car part. Friends, decorations and other once-only prizes
    // would fail here.
    EXPECT_TRUE(p->purchaseType == PurchaseType::Consumables || parts.count(p->id)) << p->id;
    sawPart |= parts.count(p->id) > 0;
  }
  // Without this the test would also pass on a wheel that never offers car parts at all.
  EXPECT_TRUE(sawPart);
  // With every part owned, light_sun included, only consumables remain, and the wheel must still
  // find a prize rather than return null.
  for (const std::string& id : parts) save().ToBuyCustomizationPart(id, 0);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(wheel.GenerateItem()->purchaseType, PurchaseType::Consumables);
}

TEST_F(GeneratorsTest, StickersAreEighteenWeightedDrawsAndTheCalendarSwapIsAnOwnedOncePrize) {
  foundation::PrizesInfo info;
  // Weights 9, 0 and 1 make "heavy" nine draws in ten on average, "light" one in ten and "never"
  // none.
  info.prizesData = {Row(PurchaseType::Consumables, ProductType::Coins, "heavy", 1, 9),
                     Row(PurchaseType::NonConsumables, ProductType::Decoration, "never", 1, 0),
                     Row(PurchaseType::NonConsumables, ProductType::Decoration, "light", 1, 1)};
  auto picks = Ids(StickerGenerator(info).Generate());
  // Eighteen picks from three rows means that the draws may repeat a prize.
  EXPECT_EQ(picks.size(), 18u);
  EXPECT_EQ(std::count(picks.begin(), picks.end(), "never"), 0);
  EXPECT_GT(std::count(picks.begin(), picks.end(), "heavy"), std::count(picks.begin(), picks.end(), "light"));
  // The swap must come from the non-consumables, so the heaviest row is ruled out by its purchase
  // type whatever its weight.
  for (int i = 0; i < 20; ++i) EXPECT_NE(DailyGenerator(info).GenerateItem()->id, "heavy");
}

}  // namespace
}  // namespace economy
