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
