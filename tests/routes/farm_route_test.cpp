// The farm played through by pointer alone, from the town: the rocks cleared, the strips
// ploughed, the seeds sown, the plants watered and harvested, and the gift back to the town.
#include <gtest/gtest.h>

#include "farm_route_fixture.h"
#include "../look_shots.h"

namespace {

// Plays whole farm sessions and then checks what was logged and saved. The fixtures derive from
// routes::FarmRouteBase and drive one session through its shared members: p is the running game,
// dir its save folder, who the current friend and events the record kept across a test. The usual
// path is StartInTown, EnterFarm, the field stages in order, GiftHome, Close, and only then the
// saved coins, joy or egg target. Tests that end without a prize finish in ExpectBackInTownUnpaid
// instead.
class FarmRoute : public routes::FarmRouteBase {};

TEST_F(FarmRoute, FennabyClearsPloughsSowsWatersAndHarvestsTheField) {
  StartInTown("farm-fennaby", 11, "Fennaby");
  // Sets the baseline for the joy check at the end, which needs strictly more than 0.2 + 0.1; a
  // result of 0.3 or less fails.
  WithJoy(0.2);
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
  // An exact sum, 330, so a stage paid twice fails just as a stage left unpaid does.
  EXPECT_EQ(SavedCoins(), 30 + 300) << "every stage paid into the purse";
  EXPECT_GT(SavedJoy(), 0.2 + 0.1) << "every stage filled some of the friend's joy";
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
  // Checked before GiftHome: for this friend the gift has to be reachable with no harvest stage
  // logged, so no collecting pass is played here.
  EXPECT_FALSE(Flow("collect_plant_completed"));
  GiftHome();
  EXPECT_TRUE(Logged(R"("name":"game_completed","parameter":"Farm","value":"Lunabel")"));
  Close();
  // 280 in all, 50 less than the 330 expected where the harvest is played too.
  EXPECT_EQ(SavedCoins(), 30 + 250) << "the stages up to the watering paid";
}

}  // namespace

namespace {

class FarmGuardRoute : public routes::FarmRouteBase {
 protected:
  /// Up to the grown field, for a guard to follow.
  void GrowTheField() {
    // Needs StartInTown first, since it begins by entering the farm. It stops after the watering,
    // so the harvest is left to HarvestAndGoHome once the guard's part is over.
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
    // The raw pieces join round the name, giving "value":"Scowlox" with its quotes, so one helper
    // serves whichever friend is playing.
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
  // Fatal on purpose of order: the harvest that follows is only played once the guard stage has
  // reported its end within the time allowed.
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
  // The first entry spells out the pair type, which lets the second be a plain brace list.
  for (auto [name, number] : {std::pair<const char*, int>{"Scowlox", 5}, {"Tibbet", 1}}) {
    SCOPED_TRACE(name);
    StartInTown(std::string("farm-lose-") + name, number, name);
    GrowTheField();
    // Nothing is tapped after the field is grown, so the loss has to come from the thieves alone
    // within the 70 allowed.
    ASSERT_TRUE(AwaitFlow("game_lost", 70.0)) << "the thieves take three plants";
    EXPECT_FALSE(Flow("mole_catch_completed", "Tibbet"));
    EXPECT_FALSE(Flow("crows_catch_completed", "Scowlox"));
    Wait(2.5);
    Shot("lose");
    const auto* collect = AwaitTarget("ResultView/Window/GetCoins", 4.0);
    ASSERT_NE(collect, nullptr) << "the lose popup offers its button";
    Tap(*collect);
    ExpectBackInTownUnpaid(who, "a lost game pays nothing");
    // Both rounds run on one fixture object, so the second friend must not start with the first
    // one's events still in the list.
    events.clear();
  }
}

}  // namespace

namespace {

class FarmHenHouseRoute : public routes::FarmRouteBase {
 protected:
  // Enters the hen house either from a new game, when lastTarget is 0, or from a save that already
  // holds an earlier egg target. The second way needs a restart, because the target is put in
  // place between two sessions.
  void StartGrizzet(const std::string& name, int lastTarget) {
    StartInTown(name, 4, "Grizzet");
    if (lastTarget > 0) {
      Close();
      // Comes after Close and before the new Playtest, which opens the same dir, so the changed
      // save is there when the second session starts.
      ReachedEggTarget(lastTarget);
      engine::RunOptions o = routes::Options(dir);
      o.scene = "TownScene";
      p = std::make_unique<engine::Playtest>(o, app::Game());
      ASSERT_TRUE(p->ok()) << p->error();
      Wait(2.0);
    }
    EnterFarm();
    Wait(2.5);
    Shot("henhouse");
  }
};

TEST_F(FarmHenHouseRoute, GrizzetCatchesEveryEggForTheTargetAndTheNext) {
  // Each pair is the earlier target and the number of eggs now expected: with none saved the game
  // asks for 5, and after 9 it asks for 11.
  for (auto [last, eggs] : {std::pair<int, int>{0, 5}, {9, 11}}) {
    SCOPED_TRACE(eggs);
    StartGrizzet("farm-grizzet-" + std::to_string(eggs), last);
    EXPECT_TRUE(Flow("egg_catching_start"));
    CatchEggs(240.0);
    ASSERT_TRUE(Flow("egg_catching_completed")) << "every egg caught";
    EXPECT_FALSE(Flow("egg_catching_lost"));
    Shot("gift_" + std::to_string(eggs));
    GiftHome();
    EXPECT_TRUE(Logged(R"("name":"game_completed","parameter":"Farm","value":"Grizzet")"));
    Close();
    // A lower bound, unlike the exact sums of the field games: at least 80 coins for 5 eggs and at
    // least 140 for 11.
    EXPECT_GE(SavedCoins(), 30 + 10 * eggs) << "10 coins an egg";
    EXPECT_EQ(SavedEggTarget(), eggs) << "the next game asks for more";
    events.clear();
  }
}

TEST_F(FarmHenHouseRoute, GrizzetsEggsBreakingLoseTheGame) {
  StartGrizzet("farm-grizzet-lose", 0);
  // The same helper as in the winning test, passed false here; the run has to end in
  // egg_catching_lost.
  CatchEggs(120.0, false);
  ASSERT_TRUE(Flow("egg_catching_lost"));
  const auto* collect = AwaitTarget("ResultView/Window/GetCoins", 4.0);
  ASSERT_NE(collect, nullptr) << "the lose popup offers its button";
  Shot("lose");
  Tap(*collect);
  ExpectBackInTownUnpaid("Grizzet", "broken eggs pay nothing");
}

}  // namespace


namespace {

class FarmLeaveRoute : public routes::FarmRouteBase {};

TEST_F(FarmLeaveRoute, HomeThenExitLeavesUnpaidAndHomeThenBackPlaysOn) {
  StartInTown("farm-leave", 11, "Fennaby");
  EnterFarm();
  Wait(3.0);
  const auto* home = Target("Home");
  ASSERT_NE(home, nullptr);
  Tap(*home);
  Wait(0.6);
  Shot("exit_popup");
  // Back to the field: the popup closes and the rocks still take taps.
  const auto* back = AwaitTarget("Continue", 2.0);
  ASSERT_NE(back, nullptr) << "the exit popup can be closed";
  Tap(*back);
  Wait(0.6);
  const auto* rock = AwaitTarget("FarmOutside/Rock 1", 2.0);
  ASSERT_NE(rock, nullptr) << "play goes on";
  Tap(*rock);
  Wait(2.6);
  EXPECT_EQ(Target("FarmOutside/Rock 1"), nullptr) << "the tapped rock is gone";
  // Looked up again after the popup, the taps and the waits, instead of using the pointer found
  // before them.
  home = Target("Home");
  ASSERT_NE(home, nullptr);
  Tap(*home);
  const auto* exit = AwaitTarget("Exit", 2.0);
  ASSERT_NE(exit, nullptr) << "the exit popup asks";
  Tap(*exit);
  ExpectBackInTownUnpaid("Fennaby", "leaving early pays nothing");
}

// Home then exit later on: from the tractor, once the clean-up has paid its stage, and from the hen house.
TEST_F(FarmLeaveRoute, HomeThenExitFromALaterStageOrTheHenHouseLeavesUnpaid) {
  for (auto [name, number] : {std::pair<const char*, int>{"Fennaby", 11}, {"Grizzet", 4}}) {
    SCOPED_TRACE(name);
    StartInTown(std::string("farm-leave-late-") + name, number, name);
    EnterFarm();
    // Compares who, a std::string; name is a const char*, and == on it would compare addresses,
    // not letters.
    if (who == "Fennaby") {
      ClearTheField();
      Wait(6.5);
    } else {
      Wait(3.0);
    }
    const auto* home = Target("Home");
    ASSERT_NE(home, nullptr);
    Tap(*home);
    const auto* exit = AwaitTarget("Exit", 2.0);
    ASSERT_NE(exit, nullptr) << "the exit popup asks";
    Tap(*exit);
    ExpectBackInTownUnpaid(who, "leaving before the end pays nothing, not even the stages done");
    events.clear();
  }
}

}  // namespace

namespace {

class FarmLookRoute : public routes::FarmRouteBase {};

// The field's first picture and its exit popup, and the hen house, at every window size.
TEST_F(FarmLookRoute, TheFieldAndTheHenHouseShowWholeAtEverySize) {
  for (const looks::Window& w : looks::kWindows) {
    for (const char* friendName : {"Scowlox", "Grizzet"}) {
      SCOPED_TRACE(std::string(friendName) + " " + w.name);
      // StartInTown is not used here, as the session opens straight in the Farm scene, so who and
      // dir are set by hand; the picture names and the clean-up below rely on them.
      who = friendName;
      dir = routes::Fresh(std::string("farm-look-") + friendName);
      engine::RunOptions o = routes::Options(dir, w.width, w.height);
      o.scene = "Farm";
      o.character = friendName;
      p = std::make_unique<engine::Playtest>(o, app::Game());
      ASSERT_TRUE(p->ok()) << p->error();
      Wait(3.0);
      auto keep = [this](const engine::PlaytestAnswer& a) { Keep(a); };
      // Friend, moment and window size all go into the name, as in farm_look_Grizzet_first_ plus
      // the window's name, so no picture overwrites another from the same run.
      auto file = [&](const std::string& what) {
        return std::filesystem::path(PUDDLEWICK_BUILD_DIR) / ("farm_look_" + who + "_" + what + "_" + w.name + ".png");
      };
      looks::Shot(*p, file("first"), keep);
      // With no Home target the tap is skipped and the second picture is still taken.
      if (const auto* home = Target("Home")) Tap(*home);
      Wait(0.8);
      looks::Shot(*p, file("exit_popup"), keep);
      // The session ends before its folder is deleted. The folder is named after the friend alone,
      // so the next window size uses the same one again.
      Close();
      std::filesystem::remove_all(dir);
    }
  }
}

}  // namespace
