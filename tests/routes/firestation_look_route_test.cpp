// Jelvy's, Dunmo's and Dabbit's whole games played by pointer at a 4:3 and a wide 21:9 window, as
// Torvik's is: each screen is drawn to firestation_<friend>_*_<window>.png, and the first burning
// building and the close view on Jelvy's pump stand whole on the window.
#include <string>

#include "firestation_route_fixture.h"

namespace routes {
namespace {

struct Window {
  const char* who;
  int character;
  int width, height;
};

class FireStationLookRoute : public FireStationRouteBase, public ::testing::WithParamInterface<Window> {};

TEST_P(FireStationLookRoute, EveryStepOfTheFriendsGameHoldsUpAtTheWindow) {
  const Window& w = GetParam();
  who = w.who;
  shotSuffix = "_" + std::to_string(w.width) + "x" + std::to_string(w.height);
  StartInTown("firestation-look-" + who + shotSuffix, w.character, 30, "", w.width, w.height);
  EnterStation();
  AnswerTheCall();
  Dress();
  if (who == "Jelvy") {
    DriveToTheFinish();
    ASSERT_TRUE(AwaitInSight("Extinction Objects/Jelvy Truck", 8.0));
    ConnectThePump();
    auto* hearts = p->game().engine().activeScene().FindObjectOfType<minigames::HeartsSystem>(true);
    ASSERT_NE(hearts, nullptr);
    Shot("truck");
    EXPECT_TRUE(WhollyOnTheWindow("Buildings/Building/Picture")) << "the first burning building stands whole";
    RescueInOrder(*hearts, 1);
    EXPECT_TRUE(Flow("saving_from_buildings_complete"));
  } else if (who == "Dunmo") {
    DriveBySight();
    LiftAndDouse();
  } else {
    DriveBySight();
    ThrowTheRings();
  }
  PopBubblesAndPickTrophy();
  PartyPhotoAndHome();
  EXPECT_TRUE(Logged(R"("name":"game_completed","parameter":"FireStation","value":")" + who + "\""));
}

INSTANTIATE_TEST_SUITE_P(Friends, FireStationLookRoute,
                         ::testing::Values(Window{"Jelvy", 3, 1024, 768}, Window{"Jelvy", 3, 2520, 1080}, Window{"Dunmo", 2, 1024, 768},
                                           Window{"Dunmo", 2, 2520, 1080}, Window{"Dabbit", 7, 1024, 768}, Window{"Dabbit", 7, 2520, 1080}),
                         [](const ::testing::TestParamInfo<Window>& info) {
                           return std::string(info.param.who) + "_" + std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace routes
