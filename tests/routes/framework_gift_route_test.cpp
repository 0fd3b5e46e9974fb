// The end of a game in the garage, played from the town by pointer alone: Dabbit mends the engine,
// drives the lap, the stage bar fills, its gift opens, the coins are paid and the town comes back.
#include <algorithm>

#include "economy/gift/gift_box_animation_control.h"
#include "engine/render/sprite_renderer.h"
#include "framework_route.h"

namespace routes {
namespace {

constexpr int kDabbit = static_cast<int>(foundation::CharactersName::Dabbit);

class FrameworkGiftRoute : public FrameworkRoute {
 protected:
  economy::GiftBoxAnimationControl* Box() {
    engine::Object* o = Find("GiftBox");
    return o ? o->Get<economy::GiftBoxAnimationControl>() : nullptr;
  }
  /// The state of a garage reward in the saved book; -1 when it has no entry.
  int SavedState(const std::string& id) {
    json book = json::parse(Store().GetString("RewardsSaver", "{}"));
    for (const json& b : book.value("buildingRewardDatas", json::array())) {
      if (b.value("buildingName", -1) != kGarage) continue;
      for (const json& r : b["buildingRewards"])
        if (r.value("rewardId", "") == id) return r.value("rewardState", -1) * 10 + r.value("revicedBy", 0);
    }
    return -1;
  }

  /// Plays from the town to the gift, and waits until it has opened.
  void PlayToTheGift(const std::string& name, const Child& child) {
    Prepare(name, child);
    Open();
    EnterGarage();
    Wait(5.0);
    EXPECT_TRUE(Logged("game_started", "Garage", "Dabbit"));
    MendDabbitsEngine();
    FinishAfterRepair();
    for (int i = 0; i < 60 && !Opened(); ++i) Wait(0.25);
    ASSERT_TRUE(Opened()) << "the gift box opens after the last stage";
  }
  /// The box is open and shows its picture or its coins.
  bool Opened() {
    economy::GiftBoxAnimationControl* box = Box();
    if (!box || !box->object().activeInHierarchy()) return false;
    auto* picture = box->rewardSpriteRenderer();
    engine::Object* coins = box->coins();
    return (picture && picture->object().activeInHierarchy()) || (coins && coins->activeInHierarchy());
  }
  /// Waits for the town, noting the total counter while the coins fly to it.
  void LeaveForTheTown() {
    for (int i = 0; i < 80 && scene != "TownScene"; ++i) {
      if (Shown("TotalCoins") && !totalShown) {
        totalShown = true;
        Wait(1.2);
        Shot("coins_to_total");
      }
      highestCounter = std::max(highestCounter, Counter());
      Wait(0.25);
    }
    EXPECT_EQ(scene, "TownScene");
  }

  bool totalShown = false;
  int highestCounter = -1;
};

TEST_F(FrameworkGiftRoute, TheLastStageUnlocksTheNextRewardShowsItAndPaysTheGamesCoins) {
  PlayToTheGift("framework-gift", Child{.character = kDabbit, .nextOwned = true});
  if (HasFatalFailure()) return;
  economy::GiftBoxAnimationControl* box = Box();
  ASSERT_NE(box, nullptr);
  ASSERT_NE(box->rewardSpriteRenderer(), nullptr);
  EXPECT_EQ(box->rewardSpriteRenderer()->spriteName(), "town/prop_street_lamp") << "the book's first reward";
  EXPECT_EQ(SavedState("garage_prop_street_lamp"), 11) << "unlocked, won in the game";
  EXPECT_EQ(SavedState("garage_prop_flower_pot_tulips"), -1) << "one reward a game";
  Wait(1.0);
  Shot("gift_reveal");
  const int before = Coins();
  const int earned = Counter();
  EXPECT_GT(earned, 0) << "the race pays coins into the game's counter";

  LeaveForTheTown();
  EXPECT_TRUE(totalShown) << "the coins fly to the total counter";
  EXPECT_EQ(highestCounter, earned) << "a picture gift adds no coins";
  EXPECT_EQ(Coins(), before + earned);
  EXPECT_TRUE(Logged("game_completed", "Garage", "Dabbit"));
  EXPECT_FALSE(LoggedName("game_incomplete"));
  EXPECT_EQ(SavedState("garage_prop_street_lamp"), 11);
  EXPECT_EQ(SavedCoins(), before + earned);
}

TEST_F(FrameworkGiftRoute, AFinishedBookGivesCoinsThatFlyAHundredEachAndArePaidWithTheGamesOwn) {
  expectedErrors = {"No Next Reward to unlock"};
  PlayToTheGift("framework-book", Child{.character = kDabbit, .nextOwned = true, .bookFinished = true});
  if (HasFatalFailure()) return;
  economy::GiftBoxAnimationControl* box = Box();
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(box->coins() && box->coins()->activeInHierarchy()) << "the box shows a pile of coins";
  Shot("gift_coins");
  const int before = Coins();
  const int earned = Counter();
  EXPECT_GT(earned, 0);

  // The pile flies into the game's counter before the popup collects it all.
  std::vector<int> seen;
  for (int i = 0; i < 120 && !Shown("TotalCoins"); ++i) {
    if (int c = Counter(); seen.empty() || seen.back() != c) seen.push_back(c);
    Wait(0.1);
  }
  ASSERT_FALSE(seen.empty());
  ASSERT_TRUE(Shown("TotalCoins")) << "the popup collects the counter";
  EXPECT_EQ(seen.back(), earned + economy::GiftBoxAnimationControl::kCoinValue * economy::GiftBoxAnimationControl::kPileCoins)
      << ::testing::PrintToString(seen);
  for (size_t i = 1; i < seen.size(); ++i) EXPECT_EQ((seen[i] - seen[i - 1]) % 100, 0) << "a hundred a coin";
  LeaveForTheTown();
  const int paid = before + earned + economy::GiftBoxAnimationControl::kCoinValue * economy::GiftBoxAnimationControl::kPileCoins;
  EXPECT_EQ(Coins(), paid);
  EXPECT_TRUE(Logged("game_completed", "Garage", "Dabbit"));
  EXPECT_EQ(Store().GetInt("building_to_unlock", -1), -1);
  EXPECT_EQ(SavedCoins(), paid);
}

}  // namespace
}  // namespace routes
