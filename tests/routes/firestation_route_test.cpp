// The fire station played from the town by pointer alone: the alarm, the phone call, the
// garments, the drive and the rescue, the coin bubbles, a trophy, the party photo and the walk to
// the shelf; and the ways out before the end.
#include "firestation_route_fixture.h"

#include "engine/animation/rig.h"
#include "minigames/framework/hearts_system.h"

namespace routes {
namespace {

// Plays the fire station through simulated taps and judges a run by what it leaves behind: objects
// in the active scene, recorded flows, sounds and errors, and the saved user record. The play
// helpers follow the game's own order, from EnterStation through AnswerTheCall, Dress,
// DriveToTheFinish, RescueFromTheTruck and PopBubblesAndPickTrophy to PartyPhotoAndHome, since
// each picks up where the one before it ends. The saved record is read after Quit, once the
// playtest is released. Two tests open the station directly instead of coming from the town: one
// compares sizes, the other brings a friend with no game there.
class FireStationRoute : public FireStationRouteBase {};

TEST_F(FireStationRoute, TorvikPlaysTheWholeStationByPointerAndPutsHisTrophyOnTheShelf) {
  // The start values return in the checks at the end: the 30 coins must have grown, and the trophy
  // already on point 1 pushes the new one to another point.
  StartInTown("firestation-torvik", 0, 30, R"([{"pointId":1,"trophyId":2}])");
  EnterStation();
  AnswerTheCall();
  Dress();
  DriveToTheFinish();
  ASSERT_TRUE(AwaitInSight("Extinction Objects/Torvik Truck", 8.0)) << "Torvik's truck comes to the burning street";
  Wait(2.5);  // the truck comes to its first stop
  Shot("truck");
  EXPECT_TRUE(WhollyOnTheWindow("Buildings/Building/Picture")) << "the first burning building stands whole";
  RescueFromTheTruck();
  EXPECT_TRUE(Sounded("CharacterGoDownOfLadder")) << "the friends come down the ladder";
  EXPECT_FALSE(Sounded("CharacterLandOnMattress")) << "Torvik's truck has no air bag";
  // The hearts object is still in the scene for Torvik; what has to be off is its own active flag.
  EXPECT_EQ(p->game().engine().activeScene().FindObjectOfType<minigames::HeartsSystem>(true)->object().activeSelf(), false)
      << "Torvik plays without hearts";
  PopBubblesAndPickTrophy();
  PartyPhotoAndHome();

  const std::vector<std::string> steps = {"phone_scene_start", "phone_call_accepted",            "phone_scene_complete",   "wear_clothes_complete",
                                          "runner_complete",   "saving_from_buildings_complete", "bubbles_game_completed", "trophy_selected"};
  // The whole list is compared, so a step that is skipped, repeated, added or out of turn fails
  // here.
  EXPECT_EQ(Flows(), steps) << "the station's steps come in their order";
  EXPECT_TRUE(Sounded("EmergencyAlarm"));
  EXPECT_TRUE(Sounded("CarFinishTrack"));
  EXPECT_TRUE(Logged(R"("name":"game_completed","parameter":"FireStation","value":"Torvik")"));
  // Quitting writes the record and the reset lets the game go, so SavedUser reads what was kept on
  // disk.
  Keep(p->Quit());
  p.reset();
  nlohmann::json user = SavedUser();
  EXPECT_GT(user.value("coins", 0), 30) << "the counter's coins are paid";
  const nlohmann::json shelf = user.value("firestationTrophy", nlohmann::json::array());
  // Stops the test on another size, because the checks below index entries 0 and 1.
  ASSERT_EQ(shelf.size(), 2u) << shelf.dump();
  EXPECT_EQ(shelf[0], nlohmann::json::parse(R"({"pointId":1,"trophyId":2})")) << "the saved trophy keeps its slot";
  // The fallbacks are chosen to fail: an entry without a trophyId reads as 0 and misses 1, and one
  // without a pointId reads as 1, the slot already taken.
  EXPECT_EQ(shelf[1].value("trophyId", 0), 1) << "the chosen trophy is kept";
  EXPECT_NE(shelf[1].value("pointId", 1), 1) << "in a free slot";
  engine::PreferenceStore prefs(dir);
  // The gift can be recorded under either of two keys, so one of them is enough.
  EXPECT_TRUE(prefs.GetString("RewardsSaver", "") != "" || prefs.GetInt("building_to_unlock", -1) != -1) << "the gift is given";
}

// Every step of the game, its popups and the way out at a 4:3 and a wide 21:9 window, played by
// pointer as at 1280x720: each screen is drawn to firestation_Torvik_*_<window>.png.
TEST_F(FireStationRoute, EveryStepHoldsUpAtTheNarrowAndTheWideWindow) {
  for (auto [width, height] : {std::pair{1024, 768}, std::pair{2520, 1080}}) {
    who = "Torvik";
    // Keeps the second size from overwriting the pictures of the first: the suffixes are _1024x768
    // and _2520x1080.
    shotSuffix = "_" + std::to_string(width) + "x" + std::to_string(height);
    StartInTown("firestation-look-" + std::to_string(width), 0, 30, "[{\"pointId\":2,\"trophyId\":3}]", width, height);
    EnterStation();
    Wait(2.5);
    const auto* home = AwaitTarget("GameView/Home", 3.0);
    ASSERT_NE(home, nullptr);
    Tap(*home);
    Wait(0.8);
    Shot("exit_popup");
    // Going on from the popup must leave the call still waiting, as AnswerTheCall follows
    // directly.
    const auto* stay = AwaitTarget("ExitPopup/Window/Continue", 2.0);
    ASSERT_NE(stay, nullptr) << "the popup asks";
    Tap(*stay);
    Wait(0.8);
    AnswerTheCall();
    Dress();
    DriveToTheFinish();
    ASSERT_TRUE(AwaitInSight("Extinction Objects/Torvik Truck", 8.0));
    Wait(2.5);  // the truck comes to its first stop
    Shot("truck");
    EXPECT_TRUE(WhollyOnTheWindow("Buildings/Building/Picture")) << "the first burning building stands whole at " << shotSuffix;
    RescueFromTheTruck();
    PopBubblesAndPickTrophy();
    PartyPhotoAndHome();
    EXPECT_TRUE(Logged(R"("name":"game_completed","parameter":"FireStation","value":"Torvik")")) << width;
    Keep(p->Quit());
    p.reset();
    // Both sizes run in one fixture, so the pass is closed by hand: its errors are reported, then
    // the records emptied. Otherwise the first pass's game_completed event would satisfy the same
    // check in the second.
    for (const auto& e : errors) ADD_FAILURE() << e;
    errors.clear();
    events.clear();
    sounds.clear();
    std::filesystem::remove_all(dir);
    dir.clear();
  }
}

TEST_F(FireStationRoute, DabbitStandsAsTallAsTorvikThoughTheStationSpawnsItAtAQuarter) {
  // Runs the station once for the given friend and returns plain numbers, read before Quit, so
  // nothing of the closed game is used afterwards.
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
    // The local scale is the view's own, as spawned; the lossy scale of the root bone also takes
    // in its parents, which gives the size really drawn.
    float rootScale = view ? view->transform().localScale().x : 0.0f;
    float drawn = root ? root->transform().lossyScale().x : 0.0f;
    play.Quit();
    std::filesystem::remove_all(dir);
    return std::pair{rootScale, drawn};
  };
  auto [torvikRoot, torvik] = bodyScale("Torvik");
  auto [dabbitRoot, dabbit] = bodyScale("Dabbit");
  EXPECT_FLOAT_EQ(dabbitRoot, torvikRoot * 0.25f) << "the station spawns Dabbit at a quarter";
  // If Torvik's view has scale 1, Dabbit's has 0.25, and 0.25 * 4 gives a ratio of 1. Should both
  // views be missing, the check above would compare 0 with 0 and pass, but 0 / 0 is not a number
  // and fails this one.
  EXPECT_NEAR(dabbit / torvik, 1.0f, 0.01f) << "and its view is drawn four times larger";
}

TEST_F(FireStationRoute, HomeAsksFirstAndExitLeavesForTheTownWithNothingPaid) {
  StartInTown("firestation-home", 0, 30);
  EnterStation();
  Wait(2.5);
  const auto* home = AwaitTarget("GameView/Home", 3.0);
  ASSERT_NE(home, nullptr);
  // Kept as bare coordinates, because the later taps aim at places on the screen that the popup
  // may be covering, not at listed targets.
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
  // The same spot opens the question a second time, which shows that closing it by the shade left
  // the home button working.
  Keep(p->Tap(homeAt.x, homeAt.y));
  Wait(0.8);
  const auto* exit = AwaitTarget("ExitPopup/Window/Exit", 2.0);
  ASSERT_NE(exit, nullptr) << "the exit popup asks";
  EXPECT_FALSE(StationSoundsOn().empty()) << "the hall sounds behind its popup";
  Tap(*exit);
  ExpectLeftUnfinished();
}

TEST_F(FireStationRoute, HomeDuringTheRescueLeavesForTheTownWithoutTheStreetsNoise) {
  StartInTown("firestation-home-rescue", 0, 30);
  EnterStation();
  AnswerTheCall();
  Dress();
  DriveToTheFinish();
  ASSERT_TRUE(AwaitInSight("Extinction Objects/Torvik Truck", 8.0));
  Wait(2.5);
  const auto* home = AwaitTarget("GameView/Home", 3.0);
  ASSERT_NE(home, nullptr);
  Tap(*home);
  const auto* exit = AwaitTarget("ExitPopup/Window/Exit", 2.0);
  ASSERT_NE(exit, nullptr) << "the exit popup asks";
  Wait(0.8);  // the popup has grown in
  Shot("exit_popup_rescue");
  EXPECT_FALSE(StationSoundsOn().empty()) << "the burning street sounds behind the popup";
  // Looked up again because the first find was made while the popup was still growing, when its
  // button need not have been at its final place.
  exit = Target("ExitPopup/Window/Exit");
  ASSERT_NE(exit, nullptr);
  Tap(*exit);
  ExpectLeftUnfinished();
}

// A saved friend other than the station's four: the station says so and offers nothing to play,
// and home still leaves it.
TEST_F(FireStationRoute, AFriendOtherThanTheFourGetsNoGameAndHomeStillLeaves) {
  who = "Lunabel";
  // These are fragments of the error lines this test provokes on purpose.
  expectedErrors = {"Wrong character", "Lunabel"};
  dir = routes::Fresh("firestation-wrong-friend");
  engine::RunOptions o = routes::Options(dir);
  o.scene = "FireStation";
  o.character = who;
  p = std::make_unique<engine::Playtest>(o, app::Game());
  ASSERT_TRUE(p->ok()) << p->error();
  customization = Customization();
  Wait(3.0);
  // Both complaints must turn up, in whichever order; the spawner's is matched by the friend and
  // scene together, since the name alone could come from another line.
  bool spawner = false, station = false;
  for (const auto& e : errors) {
    spawner = spawner || e.find("(Lunabel, FireStation)") != std::string::npos;
    station = station || e.find("Wrong character") != std::string::npos;
  }
  EXPECT_TRUE(spawner) << "the spawner finds no station view of the friend";
  EXPECT_TRUE(station) << "the station says the friend is not one of its four";
  Shot("wrong_friend");
  // With the 3 seconds above, this gives a step that starts late 11 seconds to show itself before
  // the flows are checked.
  Wait(8.0);
  EXPECT_TRUE(Flows().empty()) << "no step of the station starts";
  const auto* home = AwaitTarget("GameView/Home", 3.0);
  ASSERT_NE(home, nullptr);
  Tap(*home);
  const auto* exit = AwaitTarget("ExitPopup/Window/Exit", 2.0);
  ASSERT_NE(exit, nullptr) << "the exit popup asks";
  Tap(*exit);
  // Waits at most 16 * 0.5 = 8 seconds and stops as soon as the town is the current scene.
  for (int i = 0; i < 16 && scene != "TownScene"; ++i) Wait(0.5);
  EXPECT_EQ(scene, "TownScene");
}

}  // namespace
}  // namespace routes
