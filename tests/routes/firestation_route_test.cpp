// The fire station played from the town by pointer alone: the alarm, the phone call, the
// garments, the drive and the rescue, the coin bubbles, a trophy, the party photo and the walk to
// the shelf; and the ways out before the end.
#include "firestation_route_fixture.h"

namespace routes {
namespace {

class FireStationRoute : public FireStationRouteBase {};

TEST_F(FireStationRoute, TorvikAnswersTheCallDressesRescuesAndPutsTheTrophyOnTheShelf) {
  StartInTown("firestation-torvik", 0, 30);
  EnterStation();
  AnswerTheCall();
  Dress();
  DriveToTheFinish();
  Shot("truck");
  RescueFromTheTruck();
  PopBubblesAndPickTrophy();
  PartyPhotoAndHome();

  const std::vector<std::string> steps = {"phone_scene_start", "phone_call_accepted", "phone_scene_complete", "wear_clothes_complete",
                                          "runner_complete", "bubbles_game_completed", "trophy_selected"};
  std::vector<std::string> seen;
  for (const auto& f : Flows()) {
    if (std::find(steps.begin(), steps.end(), f) != steps.end()) seen.push_back(f);
  }
  EXPECT_EQ(seen, steps) << "the station's steps come in their order";
  EXPECT_TRUE(Logged(R"("name":"game_completed","parameter":"FireStation","value":"Torvik")"));
  Keep(p->Quit());
  p.reset();
  auto user = SavedUser();
  ASSERT_TRUE(user.is_object());
  ASSERT_TRUE(user.contains("firestationTrophy"));
  ASSERT_EQ(user["firestationTrophy"].size(), 1u) << "the trophy is kept on the shelf";
  EXPECT_EQ(user["firestationTrophy"][0].value("trophyId", 0), 1);
  EXPECT_GT(user.value("coins", 0), 30) << "the bubbles' and the party's coins are paid";
}

TEST_F(FireStationRoute, HomeAsksFirstAndExitLeavesForTheTownWithNothingPaid) {
  StartInTown("firestation-home", 0, 30);
  EnterStation();
  Wait(2.5);
  const auto* home = AwaitTarget("GameView/Home", 3.0);
  ASSERT_NE(home, nullptr);
  const glm::vec2 homeAt{home->x, home->y};
  const auto* wall = Target("First Scene/Wall Phone");
  ASSERT_NE(wall, nullptr);
  const glm::vec2 wallAt{wall->x, wall->y};
  Tap(*home);
  Wait(0.8);
  Shot("exit_popup");
  // A tap on the shade over the ringing phone closes the popup and opens nothing behind it.
  Keep(p->Tap(wallAt.x, wallAt.y));
  Wait(0.8);
  EXPECT_EQ(Target("ExitPopup/Window/Exit"), nullptr) << "the shade closes the popup";
  EXPECT_EQ(Target("Phone/Call"), nullptr) << "the popup kept the tap from the phone";
  Keep(p->Tap(homeAt.x, homeAt.y));
  Wait(0.8);
  const auto* exit = AwaitTarget("ExitPopup/Window/Exit", 2.0);
  ASSERT_NE(exit, nullptr) << "the exit popup asks";
  Tap(*exit);
  for (int i = 0; i < 12 && scene != "TownScene"; ++i) Wait(0.5);
  EXPECT_EQ(scene, "TownScene");
  EXPECT_TRUE(Logged(R"("name":"game_incomplete","parameter":"FireStation","value":"Torvik")"));
  EXPECT_FALSE(Logged(R"("name":"game_completed")"));
  Keep(p->Quit());
  p.reset();
  EXPECT_EQ(SavedUser().value("coins", -1), 30) << "a game left early pays nothing";
}

}  // namespace
}  // namespace routes
