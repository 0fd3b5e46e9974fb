// The reward book played by pointer alone: rewards won in the games are taken when the town opens
// and stand in the street, a finished group brings its gift, and an advert buys the next reward.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/game.h"
#include "engine/runtime/playtest.h"
#include "engine/storage/prefs.h"
#include "foundation/names.h"
#include "route_support.h"

namespace {

using json = nlohmann::json;

// The saved book names a building by its number, so the enum is cast once, for writing the book
// and for looking rewards up in it.
constexpr int kPizza = static_cast<int>(foundation::BuildingName::Pizza);

// State 1 is a reward won but not yet delivered, 2 one already taken. The last field is 1 unless
// given; the advert route expects 2 there.
json Reward(const std::string& id, int state, int by = 1) { return {{"rewardId", id}, {"rewardState", state}, {"revicedBy", by}}; }

/// Pizza's saved rewards, with the counts they make.
std::string PizzaBook(const std::vector<json>& rewards) {
  int unlocked = 0, taken = 0;
  // The conditional picks which counter to raise: state 1 counts as unlocked, any other as taken.
  // States 2, 2, 1 give one unlocked and two taken.
  for (const json& r : rewards) (r["rewardState"] == 1 ? unlocked : taken) += 1;
  // json::array keeps the outer list an array though it has a single entry; the braced pairs with
  // string keys inside it become that building's object.
  json book = {{"buildingRewardDatas", json::array({{{"buildingName", kPizza}, {"buildingRewards", rewards}}})},
               {"numberOfUnlocked", unlocked},
               {"numberOfTaken", taken}};
  return book.dump();
}

// A town running on a folder whose reward book was written beforehand. The constructor cannot use
// ASSERT, so a test checks play->ok() itself before going on.
struct Town {
  explicit Town(const std::string& name, const std::string& book) : dir(routes::Fresh(name)) {
    {
      // The store lives in its own block, so the book is saved and the store gone before the game
      // opens the same folder.
      engine::PreferenceStore before(dir);
      before.SetString("RewardsSaver", book);
      before.Save();
    }
    engine::RunOptions o = routes::Options(dir);
    o.scene = "TownScene";
    play = std::make_unique<engine::Playtest>(o, app::Game());
  }
  ~Town() {
    // The game must end before its folder is removed. Left to the member's own destruction, it
    // would outlive remove_all, which runs in this body.
    play.reset();
    std::filesystem::remove_all(dir);
  }
  json Saved(int building, const std::string& id) {
    // Read from the running game's own store, not from a second one on the folder, so it works
    // only while play is alive.
    json book = json::parse(play->game().engine().system<engine::PreferenceSystem>()->store().GetString("RewardsSaver", "{}"));
    for (const json& b : book["buildingRewardDatas"]) {
      if (b["buildingName"] != building) continue;
      for (const json& r : b["buildingRewards"])
        if (r["rewardId"] == id) return r;
    }
    // An unknown reward comes back as a null json; looking up a field in it gives null again, so a
    // comparison with a state fails instead of crashing.
    return {};
  }
  bool Tap(const std::string& suffix) {
    const engine::PlaytestTarget* t = play->FindTarget(suffix);
    if (!t) return false;
    // The coordinates are copied out first, so nothing depends on the target pointer once the game
    // runs on.
    float x = t->x, y = t->y;
    play->Tap(x, y);
    return true;
  }
  std::filesystem::path dir;
  std::unique_ptr<engine::Playtest> play;
};

TEST(BookRoute, ARewardWonInAGameIsTakenAsTheTownOpensAndStandsByItsBuilding) {
  struct Case {
    const char* name;
    std::vector<json> saved;
    std::vector<std::string> delivered;
  };
  // In the second case two of the group's rewards are already taken and the third is won, so its
  // delivery completes the group and the gift must follow, though the saved book holds no entry
  // for it.
  for (const Case& c : {Case{"a reward", {Reward("pizza_tree_round", 1)}, {"pizza_tree_round"}},
                        Case{"a group's last reward and its gift",
                             {Reward("pizza_tree_round", 2), Reward("pizza_bush_flowers", 2), Reward("pizza_prop_bench", 1)},
                             {"pizza_prop_bench", "pizza_gift_1"}}}) {
    SCOPED_TRACE(c.name);
    Town town("book-take", PizzaBook(c.saved));
    ASSERT_TRUE(town.play->ok()) << town.play->error();
    // Checked before any time is played, while the reward is still only in the book.
    EXPECT_EQ(town.play->FindTarget("Building Pizza/Reward " + c.delivered.front()), nullptr) << "not in the street before its delivery";

    // One wait has to cover the longer case too, where the reward and then the gift are delivered.
    auto delivered = town.play->Wait(24.0);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(delivered.errors.empty()) << delivered.errors.front();
    for (const std::string& id : c.delivered) {
      EXPECT_EQ(town.Saved(kPizza, id)["rewardState"], 2) << id;
      EXPECT_NE(town.play->FindTarget("Building Pizza/Reward " + id), nullptr) << id << " stands in the street";
    }
    if (c.delivered.size() > 1) {
      EXPECT_EQ(town.Saved(kPizza, c.delivered.back())["revicedBy"], 1);
    }

    // The book opens on its button, on the page with the reward; its cross closes it again.
    ASSERT_TRUE(town.Tap("BookButton"));
    town.play->Wait(1.5);
    EXPECT_NE(town.play->FindTarget("Group 1/Reward " + c.delivered.front()), nullptr);
    EXPECT_TRUE(town.Tap("RewardBook/Spread/Close"));
    town.play->Wait(0.5);
    EXPECT_EQ(town.play->FindTarget("RewardBook/Spread/Close"), nullptr);
    auto last = town.play->Quit();
    EXPECT_TRUE(last.errors.empty()) << last.errors.front();
  }
}

TEST(BookRoute, AnAdvertBuysTheNextRewardOfAGroup) {
  // Only the group's first reward is in the book. The second has no entry at all, so the one read
  // at the end must have been made by the purchase.
  Town town("book-advert", PizzaBook({Reward("pizza_tree_round", 2)}));
  ASSERT_TRUE(town.play->ok()) << town.play->error();
  town.play->Wait(2.0);
  ASSERT_TRUE(town.Tap("BookButton"));
  town.play->Wait(1.5);
  ASSERT_TRUE(town.Tap("Watch Ad/Button")) << "the group's second reward offers the advert";
  auto card = town.play->Wait(3.5);
  EXPECT_TRUE(card.errors.empty()) << card.errors.front();
  auto done = town.play->Wait(10.0);
  EXPECT_TRUE(done.errors.empty()) << done.errors.front();
  json reward = town.Saved(kPizza, "pizza_bush_flowers");
  EXPECT_EQ(reward["rewardState"], 2);
  // 2 tells a reward bought by advert from one won in a game, which the saved books here mark with
  // 1.
  EXPECT_EQ(reward["revicedBy"], 2);
  EXPECT_NE(town.play->FindTarget("Building Pizza/Reward pizza_bush_flowers"), nullptr);
  town.play->Quit();
}

}  // namespace
