// Random drops: armed by a finished game, one roll at the town's next check, and what it draws
// handed back for the town to show.
#include <algorithm>
#include <string>
#include <vector>

#include "../economy_fixture.h"
#include "engine/core/log.h"

namespace economy {
namespace {

using foundation::BuildingName;
using foundation::ProductType;

// Drives one DropsController directly, setting its inputs by hand where the town would.
class DropsTest : public testing::EconomyTest {
 protected:
  void StartDrops(int chance, std::vector<ProductType> kinds) {
    // The chance and the kinds are copied into the lambda, because it outlives this call's
    // arguments.
    build = [this, chance, kinds](engine::Scene& s) {
      save().BuyDecoration("decor_bench", 0);  // owned before the pool is made
      drops = s.Create("Drops").Add<DropsController>(DropsController::Settings{.dropChance = chance, .canBeDropped = kinds});
    };
    Start();
  }
  std::vector<std::string> Pool() {
    std::vector<std::string> ids;
    for (const auto* p : drops->dropItems) ids.push_back(p->id);
    return ids;
  }
  // Counts both lists a drop could add to, so a prize given by the check itself would show as a
  // changed sum.
  size_t Owned() { return save().userData.decorNames.size() + save().userData.customizationPartNames.size(); }
  engine::Ref<DropsController> drops;
};

// One controller goes through all the cases, so each sets chance, readiness, building and sign
// anew and relies on nothing left by the case before.
TEST_F(DropsTest, TheCheckAfterAFinishedGameRollsOnceAndHandsBackWhatItDrew) {
  struct Case {
    const char* what;
    bool ready;
    BuildingName building;
    bool signDone;
    int chance;
    bool draws;
  };
  const Case cases[] = {
      {"not armed", false, BuildingName::UNDEFINED, false, 100, false},
      {"sign done", true, BuildingName::Pizza, true, 100, false},
      {"drops off", true, BuildingName::Pizza, false, 0, false},
      {"after a finished game, sure chance", true, BuildingName::Pizza, false, 100, true},
      {"armed without a building, sure chance", true, BuildingName::UNDEFINED, false, 100, true},
  };
  StartDrops(100, {ProductType::Decoration, ProductType::CarCustomizationDetail});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    drops->dropChance = c.chance;
    size_t pool = drops->dropItems.size(), owned = Owned();
    drops->IsReadyReward = c.ready;
    drops->RecentCompletedBuildingName(c.building);
    drops->IsCurrentSignDone(c.signDone);
    const foundation::PrizeModel* drawn = drops->CheckForDrop();
    ASSERT_EQ(drawn != nullptr, c.draws);
    if (drawn) {
      EXPECT_NE(std::find(drops->dropItems.begin(), drops->dropItems.end(), drawn), drops->dropItems.end()) << "drawn from the pool";
      EXPECT_TRUE(drawn->productType == ProductType::Decoration || drawn->productType == ProductType::CarCustomizationDetail);
    }
    // The drawn prize also stays in the pool: ownership is what removes it, and that follows
    // later.
    EXPECT_EQ(Owned(), owned) << "the check gives nothing itself: the town's popup does";
    EXPECT_EQ(drops->dropItems.size(), pool);
    // The roll is used up whether or not it draws. With chance 0 nothing is handed back, yet the
    // flag and the building are cleared just the same; only a finished sign or an unarmed check is
    // left out here.
    if (!c.signDone && c.ready) {
      EXPECT_FALSE(drops->IsReadyReward);
      EXPECT_EQ(drops->RecentCompletedBuildingName(), BuildingName::UNDEFINED);
    }
    // Chance is still 100 in most cases, so a null here comes from the cleared readiness or the
    // finished sign, not from luck.
    EXPECT_EQ(drops->CheckForDrop(), nullptr) << "the second check finds nothing armed";
  }
}

// The pool reacts to purchases while the game runs. Without that, a drop could hand out something
// the player already has.
TEST_F(DropsTest, ThePoolHoldsOnlyWhatIsNotOwnedAndShrinksWithEveryPurchase) {
  StartDrops(100, {ProductType::Decoration});
  std::vector<std::string> pool = Pool();
  EXPECT_EQ(std::count(pool.begin(), pool.end(), "decor_bench"), 0) << "owned before the start";
  EXPECT_TRUE(std::all_of(drops->dropItems.begin(), drops->dropItems.end(),
                          [](auto* p) { return p->productType == ProductType::Decoration; }));
  ASSERT_FALSE(pool.empty());
  save().BuyDecoration(pool.front(), 0);
  // Only the bought id leaves, and the rest keep their order, so the new pool is the old one
  // without its first entry.
  EXPECT_EQ(Pool(), std::vector<std::string>(pool.begin() + 1, pool.end()));
  save().ToBuyCustomizationPart("light_sun", 0);
  EXPECT_EQ(Pool().size(), pool.size() - 1) << "a kind outside the pool changes nothing";
}

// Checks the settings the game loads for itself. The chance must lie from 1 to 100, since 0 would
// turn drops off, and the kinds are compared in order.
TEST_F(DropsTest, TheShippedSettingsDropDecorationsAndCarParts) {
  DropsController::Settings settings = DropsController::LoadSettings();
  EXPECT_GT(settings.dropChance, 0);
  EXPECT_LE(settings.dropChance, 100);
  EXPECT_EQ(settings.canBeDropped, (std::vector<ProductType>{ProductType::Decoration, ProductType::CarCustomizationDetail}));
  EXPECT_TRUE(engine::log::TakeErrors().empty());
}

}  // namespace
}  // namespace economy
