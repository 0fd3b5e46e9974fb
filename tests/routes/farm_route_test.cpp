// The farm played through by pointer alone, from the town: the rocks cleared, the strips
// ploughed, the seeds sown, the plants watered and harvested, and the gift back to the town.
#include <gtest/gtest.h>

#include "farm_route_fixture.h"

namespace {

class FarmRoute : public routes::FarmRouteBase {};

TEST_F(FarmRoute, FennabyClearsPloughsSowsWatersAndHarvestsTheField) {
  StartInTown("farm-fennaby", 11, "Fennaby");
  EnterFarm();
  EXPECT_TRUE(Logged(R"("name":"game_started","parameter":"Farm","value":"Fennaby")"));
  ClearTheField();
  Plough();
  OverTheHoles("plant_state_completed", 3.0, 5.0);
  Shot("sown");
  OverTheHoles("watering_completed", 5.0, 3.0);
  Shot("watered");
  OverTheHoles("collect_plant_completed", 6.0, 3.0);
  Shot("gift");
  GiftHome();
  EXPECT_TRUE(Logged(R"("name":"game_completed","parameter":"Farm","value":"Fennaby")"));
  Close();
  EXPECT_EQ(SavedCoins(), 30 + 300) << "every stage paid into the purse";
  EXPECT_TRUE(Saved("CharacterNeedsSaver"));
  EXPECT_TRUE(Saved("RewardsSaver") || Logged("building_to_unlock"));
}

}  // namespace

namespace {

class FarmLunabelRoute : public routes::FarmRouteBase {};

TEST_F(FarmLunabelRoute, LunabelGrowsFlowersAndTheGiftFollowsTheWatering) {
  StartInTown("farm-lunabel", 9, "Lunabel");
  EnterFarm();
  ClearTheField();
  Plough();
  OverTheHoles("plant_state_completed", 3.0, 5.0);
  OverTheHoles("watering_completed", 5.0, 3.0);
  Shot("flowers");
  EXPECT_FALSE(Flow("collect_plant_completed"));
  GiftHome();
  EXPECT_TRUE(Logged(R"("name":"game_completed","parameter":"Farm","value":"Lunabel")"));
  Close();
  EXPECT_EQ(SavedCoins(), 30 + 250) << "the stages up to the watering paid";
}

}  // namespace

namespace {

class FarmGuardRoute : public routes::FarmRouteBase {
 protected:
  /// Up to the grown field, for a guard to follow.
  void GrowTheField() {
    EnterFarm();
    ClearTheField();
    Plough();
    OverTheHoles("plant_state_completed", 3.0, 5.0);
    OverTheHoles("watering_completed", 5.0, 3.0);
  }

  void HarvestAndGoHome() {
    OverTheHoles("collect_plant_completed", 6.0, 3.0);
    Shot("gift");
    GiftHome();
    EXPECT_TRUE(Logged(R"("name":"game_completed","parameter":"Farm","value":")" + who + R"(")"));
    Close();
    EXPECT_EQ(SavedCoins(), 30 + 300);
  }
};

TEST_F(FarmGuardRoute, ScowloxKeepsTheCrowsOffWithTheScarecrow) {
  StartInTown("farm-scowlox", 5, "Scowlox");
  GrowTheField();
  Wait(1.0);
  Shot("crows");
  ScareEveryCrow();
  ASSERT_TRUE(AwaitFlow("crows_catch_completed", 10.0, "Scowlox"));
  EXPECT_FALSE(Flow("game_lost"));
  HarvestAndGoHome();
}

TEST_F(FarmGuardRoute, TibbetHitsTheMolesByTapAndByCarryingTheFarmer) {
  StartInTown("farm-tibbet", 1, "Tibbet");
  GrowTheField();
  Wait(1.0);
  Shot("moles");
  HitEveryMole();
  ASSERT_TRUE(AwaitFlow("mole_catch_completed", 10.0, "Tibbet"));
  EXPECT_FALSE(Flow("game_lost"));
  HarvestAndGoHome();
}

TEST_F(FarmGuardRoute, LosingEveryHeartToTheThievesEndsWithNothing) {
  for (auto [name, number] : {std::pair<const char*, int>{"Scowlox", 5}, {"Tibbet", 1}}) {
    SCOPED_TRACE(name);
    StartInTown(std::string("farm-lose-") + name, number, name);
    GrowTheField();
    ASSERT_TRUE(AwaitFlow("game_lost", 70.0)) << "the thieves take three plants";
    EXPECT_FALSE(Flow("mole_catch_completed", "Tibbet"));
    EXPECT_FALSE(Flow("crows_catch_completed", "Scowlox"));
    Wait(2.5);
    Shot("lose");
    const auto* collect = AwaitTarget("ResultView/Window/GetCoins", 4.0);
    ASSERT_NE(collect, nullptr) << "the lose popup offers its button";
    Tap(*collect);
    for (int i = 0; i < 10 && scene != "TownScene"; ++i) Wait(0.5);
    EXPECT_EQ(scene, "TownScene");
    EXPECT_TRUE(Logged(R"("name":"game_incomplete","parameter":"Farm","value":")" + who + R"(")"));
    Close();
    EXPECT_EQ(SavedCoins(), 30) << "a lost game pays nothing";
    events.clear();
  }
}

}  // namespace

