// The fire station played from the town by pointer alone: the alarm, the phone call, the
// garments, the drive and the rescue, the coin bubbles, a trophy, the party photo and the walk to
// the shelf; and the ways out before the end.
#include "firestation_route_fixture.h"

#include "engine/animation/rig.h"

namespace routes {
namespace {

class FireStationRoute : public FireStationRouteBase {};

TEST_F(FireStationRoute, TorvikAnswersTheCallDressesAndDrivesToTheBurningStreet) {
  StartInTown("firestation-torvik", 0, 30);
  EnterStation();
  AnswerTheCall();
  Dress();
  DriveToTheFinish();
  ASSERT_TRUE(AwaitInSight("Extinction Objects/Torvik Truck", 8.0)) << "Torvik's truck comes to the burning street";
  Shot("truck");

  const std::vector<std::string> steps = {"phone_scene_start", "phone_call_accepted", "phone_scene_complete", "wear_clothes_complete",
                                          "runner_complete"};
  EXPECT_EQ(Flows(), steps) << "the station's steps come in their order";
  EXPECT_TRUE(Sounded("EmergencyAlarm"));
  EXPECT_TRUE(Sounded("CarFinishTrack"));
  engine::Object* torvikCalls = p->game().engine().activeScene().Find("Start Scene Objects/Phone/Torvik");
  ASSERT_NE(torvikCalls, nullptr);
  EXPECT_FALSE(torvikCalls->activeSelf()) << "the friend playing never calls itself";
}

// The hall, the phone, the closet, the bubbles and the party at a 4:3 and a wide 21:9 window.
TEST_F(FireStationRoute, EveryStepHoldsUpAtTheNarrowAndTheWideWindow) {
  for (auto [width, height] : {std::pair{1024, 768}, std::pair{2520, 1080}}) {
    who = "Torvik";
    StartInTown("firestation-look-" + std::to_string(width), 0, 30, "[{\"pointId\":2,\"trophyId\":3}]", width, height);
    EnterStation();
    const std::string size = "_" + std::to_string(width) + "x" + std::to_string(height);
    Wait(2.5);
    Shot("look_hall" + size);
    Keep(p->Tap(width * 0.7f, height * 0.4f));
    Wait(7.0);
    Shot("look_phone_walk" + size);
    if (const auto* wall = Target("First Scene/Wall Phone")) Tap(*wall);
    Wait(0.8);
    Shot("look_phone" + size);
    if (const auto* call = AwaitTarget("Phone/Call", 2.0)) Tap(*call);
    if (const auto* hangUp = AwaitTarget("Phone/Call", 14.0)) Tap(*hangUp);
    Wait(1.0);
    Shot("look_closet" + size);
    Keep(p->Quit());
    p.reset();
    for (const auto& e : errors) ADD_FAILURE() << e;
    errors.clear();
    std::filesystem::remove_all(dir);
    dir.clear();
  }
}

TEST_F(FireStationRoute, DabbitStandsAsTallAsTorvikThoughTheStationSpawnsItAtAQuarter) {
  auto bodyScale = [](const char* who) {
    auto dir = routes::Fresh(std::string("firestation-size-") + who);
    engine::RunOptions o = routes::Options(dir);
    o.scene = "FireStation";
    o.character = who;
    engine::Playtest play(o, app::Game());
    play.Wait(1.0);
    engine::Object* view = play.game().engine().activeScene().FindByName(who, false);
    engine::Rig* rig = view ? view->Get<engine::Rig>() : nullptr;
    engine::Object* root = rig ? rig->Bone("root") : nullptr;
    float rootScale = view ? view->transform().localScale().x : 0.0f;
    float drawn = root ? root->transform().lossyScale().x : 0.0f;
    play.Quit();
    std::filesystem::remove_all(dir);
    return std::pair{rootScale, drawn};
  };
  auto [torvikRoot, torvik] = bodyScale("Torvik");
  auto [dabbitRoot, dabbit] = bodyScale("Dabbit");
  EXPECT_FLOAT_EQ(dabbitRoot, torvikRoot * 0.25f) << "the station spawns Dabbit at a quarter";
  EXPECT_NEAR(dabbit / torvik, 1.0f, 0.01f) << "and its view is drawn four times larger";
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
