// The reward book: the next reward of each building, unlocking and taking, group gifts, the
// advert offer, the building order, and the nine books the game ships with.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "../economy_fixture.h"
#include "engine/core/log.h"
#include "foundation/config/app_config.h"

namespace economy {
namespace {

using foundation::BuildingName;
using foundation::RewardState;
using foundation::RevicedByType;

/// A book of groups of rewards "<prefix><group><n>", each group with a gift when `gifts`.
std::shared_ptr<BuildingRewards> Book(BuildingName building, std::vector<int> groupSizes, bool gifts = true) {
  // Sizes {2, 1} give g1r1, g1r2 and g2r1. Two books made here share such ids, so an id identifies
  // a reward only together with its building.
  auto book = std::make_shared<BuildingRewards>();
  book->buildingName = building;
  for (size_t g = 0; g < groupSizes.size(); ++g) {
    GroupRewards group;
    for (int r = 0; r < groupSizes[g]; ++r)
      group.gameRewards.push_back(GameReward{.id = "g" + std::to_string(g + 1) + "r" + std::to_string(r + 1),
                                             .rewardSprite = "town/tree_round"});
    // The gift has no id of its own, so Id() falls back on the last part of the picture's name:
    // "town/gift_1" is known as gift_1.
    if (gifts) group.groupReward = GameReward{.id = "", .rewardSprite = "town/gift_" + std::to_string(g + 1)};
    book->groupRewards.push_back(group);
  }
  return book;
}

// There is no SetUp here: each test calls StartBook itself, because the books and records have to
// be in place before the scene starts.
class RewardBookTest : public testing::EconomyTest {
 protected:
  /// Starts the book with these assets; `prepare` runs on the loaded records before it starts.
  void StartBook(std::vector<std::shared_ptr<BuildingRewards>> books,
                 std::function<void(foundation::SaveSystem&)> prepare = {}) {
    // The books and `prepare` are captured by value because the scene is built later, inside
    // Start().
    build = [this, books, prepare](engine::Scene& s) {
      if (prepare) {
        // The records must be ready before the manager is added, since its cursors are placed from
        // them when it starts.
        prepare(save());
        save().SaveRewardsData();  // the records may be read again as the run starts
      }
      manager = s.Create("RewardBook").Add<RewardManager>(books);
    };
    Start();
  }
  // This only looks: asking twice gives the same reward, and "-" stands for a finished book.
  std::string Next(BuildingName b) {
    GameReward* r = manager->GetNextReward(b);
    return r ? r->Id() : "-";
  }
  nlohmann::json StoredBook() {
    // The "{}" fallback lets a store without a book parse. A missing count then compares unequal
    // to the expected number instead of stopping the test.
    return nlohmann::json::parse(
        engine->system<engine::PreferenceSystem>()->store().GetString(foundation::SaveSystem::kRewardsKey, "{}"));
  }
  engine::Ref<RewardManager> manager;
};

TEST_F(RewardBookTest, UnlockingWalksTheBookGroupByGroupAndTakingKeepsTheCursor) {
  StartBook({Book(BuildingName::Pizza, {2, 1})});
  std::vector<GroupRewards*> completed;
  manager->OnGroupRewardsCompleted.Add([&](GroupRewards& g) { completed.push_back(&g); });
  // The test compares groups by address with this book, so the manager has to hand out its own
  // groups and not copies.
  BuildingRewards& book = *manager->GetBuildingRewards(BuildingName::Pizza);

  EXPECT_EQ(Next(BuildingName::Pizza), "g1r1");
  // The returned reward is the one just unlocked; the cursor has already moved on to g1r2 by the
  // time the call returns.
  EXPECT_EQ(manager->UnlockNextReward(BuildingName::Pizza, RevicedByType::In_game)->Id(), "g1r1");
  EXPECT_EQ(Next(BuildingName::Pizza), "g1r2");
  EXPECT_EQ(StoredBook()["numberOfUnlocked"], 1) << "an unlock writes the book";

  EXPECT_EQ(manager->UnlockNextReward(BuildingName::Pizza, RevicedByType::In_game)->Id(), "g1r2");
  // g1r2 is the last of its group, so this unlock reports the group as completed, once, and moves
  // the current group on.
  EXPECT_EQ(completed, (std::vector<GroupRewards*>{&book.groupRewards[0]}));
  EXPECT_EQ(manager->CurrentGroup(BuildingName::Pizza), &book.groupRewards[1]);
  EXPECT_EQ(Next(BuildingName::Pizza), "g2r1");

  // The group's last reward gives its gift, known by its picture's name; it goes straight to taken.
  GameReward* gift = manager->GetGroupRewardIfElligable(BuildingName::Pizza, "g1r2");
  ASSERT_NE(gift, nullptr);
  EXPECT_EQ(gift->Id(), "gift_1");
  // Only the reward that closes the group earns the gift; asking with an earlier one gives null
  // and logs nothing.
  EXPECT_EQ(manager->GetGroupRewardIfElligable(BuildingName::Pizza, "g1r1"), nullptr);
  manager->UnlockAndTakeGiftReward(BuildingName::Pizza, *gift);
  EXPECT_EQ(manager->GetRewardData(BuildingName::Pizza, "gift_1").rewardState, RewardState::TAKEN);
  EXPECT_EQ(manager->GetRewardData(BuildingName::Pizza, "gift_1").revicedBy, RevicedByType::In_game);
  // The two are g1r1 and g1r2. The gift skipped the unlocked state, so it does not count.
  EXPECT_EQ(manager->NumberOfUnlockedRewards(), 2);

  EXPECT_TRUE(manager->TakeReward(BuildingName::Pizza, "g1r1"));
  EXPECT_EQ(manager->GetRewardData(BuildingName::Pizza, "g1r1").rewardState, RewardState::TAKEN);
  // A reward that is taken no longer counts as unlocked: two less g1r1 leaves g1r2.
  EXPECT_EQ(manager->NumberOfUnlockedRewards(), 1);
  EXPECT_EQ(StoredBook()["numberOfTaken"], 2) << "the take writes the gift along with it";
  EXPECT_EQ(Next(BuildingName::Pizza), "g2r1") << "taking does not move the cursor";
  EXPECT_TRUE(engine::log::TakeErrors().empty());

  // g2r1 is the only reward of the second group, so this one unlock completes both the group and
  // the book.
  EXPECT_NE(manager->UnlockNextReward(BuildingName::Pizza, RevicedByType::Ad), nullptr);
  EXPECT_EQ(completed.size(), 2u);
  EXPECT_EQ(manager->CurrentGroup(BuildingName::Pizza), &book.groupRewards[1]) << "the book ends on its last group";
  // Past the end the call returns null and logs, so callers have to check the result before using
  // it.
  EXPECT_EQ(manager->UnlockNextReward(BuildingName::Pizza, RevicedByType::In_game), nullptr);
  EXPECT_EQ(engine::log::TakeErrors(), (std::vector<std::string>{"No Next Reward to unlock!!"}));

  // Refusals: taking twice, an id the book lacks, a building without a book.
  EXPECT_FALSE(manager->TakeReward(BuildingName::Pizza, "g1r1"));
  EXPECT_EQ(engine::log::TakeErrors().size(), 1u);
  EXPECT_FALSE(manager->TakeReward(BuildingName::Pizza, "nope"));
  // An unknown id logs two lines, first from the lookup and then from the refused take. Their
  // order is part of the check.
  EXPECT_EQ(engine::log::TakeErrors(), (std::vector<std::string>{"No such ad with id nope for building Pizza exist",
                                                                 "Reward with id nope For building Pizza does not exist"}));
  // A building without a book answers just like a finished one; only asking for the book itself
  // names the missing data.
  EXPECT_EQ(manager->UnlockNextReward(BuildingName::Vet, RevicedByType::In_game), nullptr);
  EXPECT_EQ(engine::log::TakeErrors(), (std::vector<std::string>{"No Next Reward to unlock!!"}));
  EXPECT_EQ(manager->GetBuildingRewards(BuildingName::Vet), nullptr);
  EXPECT_EQ(engine::log::TakeErrors(), (std::vector<std::string>{"No data for building Vet"}));
}

TEST_F(RewardBookTest, ASavedBookPutsEachCursorPastWhatWasUnlockedOrTaken) {
  StartBook({Book(BuildingName::Pizza, {2, 2}), Book(BuildingName::Farm, {1}), Book(BuildingName::Vet, {1, 1})},
            [](foundation::SaveSystem& save) {
              // One reward is only unlocked and the next already taken. Both count as passed, so
              // Pizza's cursor skips its whole first group and lands on g2r1.
              save.rewardsData.UnlockReward(BuildingName::Pizza, "g1r1", RevicedByType::In_game);
              save.rewardsData.UnlockAndTakeReward(BuildingName::Pizza, "g1r2", RevicedByType::Ad);
              save.rewardsData.UnlockAndTakeReward(BuildingName::Farm, "g1r1", RevicedByType::In_game);
            });
  EXPECT_EQ(Next(BuildingName::Pizza), "g2r1");
  EXPECT_EQ(manager->CurrentGroup(BuildingName::Pizza), &manager->GetBuildingRewards(BuildingName::Pizza)->groupRewards[1]);
  EXPECT_EQ(Next(BuildingName::Farm), "-") << "a finished book";
  // A finished book keeps its last group as the current one, so CurrentGroup stays usable when no
  // next reward exists.
  EXPECT_EQ(manager->CurrentGroup(BuildingName::Farm), &manager->GetBuildingRewards(BuildingName::Farm)->groupRewards[0]);
  EXPECT_EQ(Next(BuildingName::Vet), "g1r1");
  // A reward without a saved record reads as not received, so a building the player never touched
  // needs no entry in the save.
  EXPECT_EQ(manager->GetRewardData(BuildingName::Vet, "g1r1").rewardState, RewardState::NOT_RECEIVED);
  // Of the three saved records only Pizza's g1r1 is still waiting to be taken; the two taken ones
  // are left out.
  EXPECT_EQ(manager->NumberOfUnlockedRewards(), 1);
}

TEST_F(RewardBookTest, AnAdvertBuysAtMostOneRewardAGroupAndNeverItsFirst) {
  StartBook({Book(BuildingName::Pizza, {3, 3})});
  auto pizza = BuildingName::Pizza;
  EXPECT_FALSE(manager->IsNextRewardEligableByAd(pizza)) << "a group's first reward";
  manager->UnlockNextReward(pizza, RevicedByType::In_game);
  EXPECT_TRUE(manager->IsNextRewardEligableByAd(pizza)) << "the second of a fresh group";
  // g1r2 comes by advert, which uses up the first group's one offer, so g1r3 has to be earned in a
  // game.
  manager->UnlockNextReward(pizza, RevicedByType::Ad);
  EXPECT_FALSE(manager->IsNextRewardEligableByAd(pizza)) << "one of the group came by advert";
  // These two unlocks are g1r3, which ends the first group, and g2r1, which opens the second. The
  // cursor is then on g2r2 and the advert is allowed again.
  manager->UnlockNextReward(pizza, RevicedByType::In_game);
  manager->UnlockNextReward(pizza, RevicedByType::In_game);
  EXPECT_TRUE(manager->IsNextRewardEligableByAd(pizza)) << "a new group, second reward";
  manager->UnlockNextReward(pizza, RevicedByType::In_game);
  manager->UnlockNextReward(pizza, RevicedByType::In_game);
  EXPECT_FALSE(manager->IsNextRewardEligableByAd(pizza)) << "nothing left";
}

TEST_F(RewardBookTest, BooksFollowTheBuildingOrderAndTheNextBuildingDecidesWhatAGameEarns) {
  // The books are handed over out of order, so the sorted result below has to come from the
  // manager. Playground is owned but gets no book, while Vet has a book but is not owned.
  StartBook({Book(BuildingName::Vet, {1}), Book(BuildingName::Morvelle, {1}), Book(BuildingName::Farm, {1}),
             Book(BuildingName::Pizza, {1})},
            [](foundation::SaveSystem& save) {
              save.ToBuyBuilding(BuildingName::Pizza, 0);
              save.ToBuyBuilding(BuildingName::Farm, 0);
              save.ToBuyBuilding(BuildingName::Playground, 0);
            });
  std::vector<BuildingName> order;
  for (const auto& b : manager->BuildingRewardsReadOnly()) order.push_back(b->buildingName);
  EXPECT_EQ(order, (std::vector<BuildingName>{BuildingName::Pizza, BuildingName::Farm, BuildingName::Vet, BuildingName::Morvelle}))
      << "a building outside the order comes last";

  struct Case {
    BuildingName current, next;
    bool nextOpen;
    size_t errors;
  };
  const auto& configured = foundation::AppConfig::Instance().BuildingsOrder();
  // The cases below are built on Pizza being first and Playground last, so a changed configuration
  // stops the test here instead of giving confusing failures further on.
  ASSERT_EQ(configured.front(), BuildingName::Pizza);
  ASSERT_EQ(configured.back(), BuildingName::Playground);
  // An open next building means that the game keeps earning rewards; a next building still to be
  // bought turns that off. Being last counts as open although there is no next one. An unowned
  // current building gives the same answers but logs an error.
  const Case cases[] = {
      {BuildingName::Pizza, configured[1], true, 0},           // Farm, owned
      {BuildingName::Farm, configured[2], false, 0},           // not owned yet: the game shows it instead
      {BuildingName::Playground, BuildingName::UNDEFINED, true, 0},  // the last keeps earning rewards
      {BuildingName::Vet, BuildingName::UNDEFINED, true, 1},   // not owned
  };
  for (const Case& c : cases) {
    EXPECT_EQ(manager->NextBuilding(c.current), c.next) << foundation::Name(c.current);
    EXPECT_EQ(manager->IsNextBuildingOpen(c.current), c.nextOpen) << foundation::Name(c.current);
    // NextBuilding and IsNextBuildingOpen each log the problem, so one faulty case leaves two
    // lines.
    EXPECT_EQ(engine::log::TakeErrors().size(), c.errors * 2) << foundation::Name(c.current);
  }

  // A random building with something left: owned ones only.
  std::set<BuildingName> drawn;
  for (int i = 0; i < 40; ++i) drawn.insert(manager->GetRandomBuildingForReward());
  // A building needs both ownership and a reward left. Vet fails the first and Playground, having
  // no book, the second.
  EXPECT_EQ(drawn, (std::set<BuildingName>{BuildingName::Pizza, BuildingName::Farm}));
  // Each book holds a single reward, so one unlock apiece empties both. The draw then gives
  // UNDEFINED without logging, and callers have to expect that value.
  manager->UnlockNextReward(BuildingName::Pizza, RevicedByType::In_game);
  manager->UnlockNextReward(BuildingName::Farm, RevicedByType::In_game);
  EXPECT_EQ(manager->GetRandomBuildingForReward(), BuildingName::UNDEFINED);
  EXPECT_TRUE(engine::log::TakeErrors().empty());
}

TEST_F(RewardBookTest, ADuplicateIdSpoilsOnlyThatBuildingsLookups) {
  auto spoiled = Book(BuildingName::Farm, {2});
  // Both rewards of the only group now answer to g1r1.
  spoiled->groupRewards[0].gameRewards[1].id = "g1r1";
  StartBook({spoiled, Book(BuildingName::Pizza, {1})});
  // Anything logged while the book started is dropped, so the error checked below comes from the
  // lookup itself.
  engine::log::TakeErrors();
  // The lookup gives null rather than the first match, so an ambiguous id cannot unlock or take
  // the wrong reward.
  EXPECT_EQ(manager->GetGameReward(BuildingName::Farm, "g1r1"), nullptr);
  EXPECT_FALSE(engine::log::TakeErrors().empty());
  // Pizza uses the same id g1r1 and is still found, because lookups are kept apart by building.
  EXPECT_NE(manager->GetGameReward(BuildingName::Pizza, "g1r1"), nullptr);
}

TEST(ShippedRewardBooks, EveryBuildingOfTheOrderHasAWholeBookWithUniqueIds) {
  std::string assets = std::string(PUDDLEWICK_SOURCE_DIR) + "/assets";
  // No engine runs in this test, so the asset store has to be set by hand before LoadAll can find
  // the books.
  engine::AssetStore::SetDefault(std::make_shared<engine::AssetStore>(assets));
  auto books = BuildingRewards::LoadAll();
  // The default store is shared by the whole process, so it is cleared as soon as the books are
  // loaded; otherwise later tests would see it. The checks below use only the loaded books.
  engine::AssetStore::SetDefault(nullptr);
  std::vector<BuildingName> names;
  for (const auto& b : books) {
    SCOPED_TRACE(std::string(foundation::Name(b->buildingName)));
    names.push_back(b->buildingName);
    ASSERT_FALSE(b->groupRewards.empty());
    // The set is made anew for each book, because ids have to be unique within a building and not
    // across the game.
    std::set<std::string> ids;
    for (GroupRewards& g : b->groupRewards) {
      EXPECT_FALSE(g.gameRewards.empty());
      for (GameReward& r : g.gameRewards) {
        EXPECT_FALSE(r.RewardSprite().empty());
        EXPECT_TRUE(ids.insert(r.Id()).second) << r.Id();
      }
      // A group without a gift picture has no gift and is skipped. Gifts that exist share the set
      // with the rewards, since both are looked up by id in the same building.
      if (!g.groupReward.RewardSprite().empty()) {
        EXPECT_TRUE(ids.insert(g.groupReward.Id()).second);
      }
    }
  }
  std::vector<BuildingName> expected = {BuildingName::Pizza,      BuildingName::Farm,        BuildingName::Basketball,
                                        BuildingName::Garage,     BuildingName::ArtSchool,   BuildingName::FireStation,
                                        BuildingName::Soccer,     BuildingName::Vet,         BuildingName::Playground};
  // Both lists are sorted because the loading order does not matter here. Comparing vectors rather
  // than sets also catches a building that has two books.
  std::sort(names.begin(), names.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(names, expected);
  EXPECT_TRUE(engine::log::TakeErrors().empty());
}

}  // namespace
}  // namespace economy
