// The farm at every window size, played by pointer as a child plays it, each screen held to the
// looks' checks: the exit popup, every stage of the field with the tool in the friend's paw, the
// crows and the moles with their banners, the harvest and its gift, the lose popup, Lunabel's
// flowers, and the hen house with its own lose popup.
#include <gtest/gtest.h>

#include <string>

#include "farm_route_fixture.h"
#include "../look_shots.h"

namespace {

class FarmLook : public routes::FarmRouteBase, public ::testing::WithParamInterface<looks::Window> {
 protected:
  void Open(const std::string& friendName, int number) {
    lookWindow = GetParam().name;
    StartInTown("farm-look-" + friendName + "-" + lookWindow, number, friendName, 30, GetParam().width, GetParam().height);
    EnterFarm();
  }

  void GrowTheField() {
    ClearTheField();
    Plough();
    OverTheHoles("plant_state_completed", 3.0, 5.0, "sowing");
    OverTheHoles("watering_completed", 5.0, 3.0, "watering");
  }

  void LosePopup() {
    const auto* collect = AwaitTarget("ResultView/Window/GetCoins", 4.0);
    ASSERT_NE(collect, nullptr) << "the lose popup offers its button";
    Shot("lose");
    Tap(*collect);
    for (int i = 0; i < 10 && scene != "TownScene"; ++i) Wait(0.5);
    EXPECT_EQ(scene, "TownScene");
  }
};

TEST_P(FarmLook, ScowloxFieldStageByStageWithTheCrowsAndTheGift) {
  Open("Scowlox", 5);
  Wait(3.0);
  const auto* home = Target("Home");
  ASSERT_NE(home, nullptr);
  Tap(*home);
  Wait(0.8);
  Shot("exit_popup");
  const auto* back = AwaitTarget("Continue", 2.0);
  ASSERT_NE(back, nullptr);
  Tap(*back);
  GrowTheField();
  Wait(1.0);
  Shot("crows_banner");
  ScareEveryCrow("crows");
  ASSERT_TRUE(AwaitFlow("crows_catch_completed", 10.0));
  OverTheHoles("collect_plant_completed", 6.0, 3.0, "harvest");
  Wait(2.5);
  Shot("gift");
  GiftHome();
}

TEST_P(FarmLook, TibbetsMolesTheirBannerTheHammerAndTheLosePopup) {
  Open("Tibbet", 1);
  GrowTheField();
  Wait(1.0);
  Shot("moles_banner");
  const engine::PlaytestTarget* mole = nullptr;
  for (double waited = 0.0; waited < 10.0 && !mole; waited += 0.25) {
    for (const auto& t : Keep(p->Targets()).targets) {
      if (t.path.ends_with("/Mole")) mole = p->FindTarget(t.path);
    }
    if (!mole) Wait(0.25);
  }
  ASSERT_NE(mole, nullptr) << "a mole comes up";
  Wait(0.6);
  Shot("moles");
  Tap(*mole);
  Wait(2.2);
  Shot("hammer");
  // The other moles are let take their plants.
  ASSERT_TRUE(AwaitFlow("game_lost", 60.0));
  Wait(2.5);
  LosePopup();
}

TEST_P(FarmLook, GrizzetsHenHouseAndItsLosePopup) {
  Open("Grizzet", 4);
  Wait(2.5);
  Shot("henhouse");
  CatchEggs(120.0, false);
  ASSERT_TRUE(Flow("egg_catching_lost"));
  LosePopup();
}

TEST_P(FarmLook, LunabelsFlowersGrownAndTheGiftAfterThem) {
  Open("Lunabel", 9);
  GrowTheField();
  Shot("flowers");
  AwaitTarget("Gift", 4.0);
  Shot("gift");
  GiftHome();
}

INSTANTIATE_TEST_SUITE_P(Windows, FarmLook, ::testing::ValuesIn(looks::kWindows),
                         [](const ::testing::TestParamInfo<looks::Window>& w) { return std::string(w.param.name); });

}  // namespace
