// Leaving a game early, played in the garage from the town by pointer alone: the home button asks
// first; a tap beside the question goes back to the game, and Exit goes home with nothing paid.
#include "framework_route.h"

namespace routes {
namespace {

TEST_F(FrameworkRoute, TheBackgroundClosesTheExitPopupAndExitLeavesWithNothingEarned) {
  Prepare("framework-exit", Child{});
  Open();
  EnterGarage();
  Wait(5.0);
  EXPECT_TRUE(Logged("game_started", "Garage", "Torvik"));
  const auto* fix = Target("Car/Fix Wheels");
  ASSERT_NE(fix, nullptr);
  Tap(*fix);
  Wait(3.0);

  const auto* home = Target("GameView/Home");
  ASSERT_NE(home, nullptr);
  const glm::vec2 homeAt{home->x, home->y};
  Tap(*home);
  Wait(0.8);
  ASSERT_NE(Target("ExitPopup/Window/Exit"), nullptr) << "the exit popup asks";
  Shot("exit_popup");

  // A tap on the shade beside the window: the popup goes and the jack can be pumped again.
  Keep(p->Tap(60.0f, 680.0f));
  Wait(0.8);
  EXPECT_EQ(Target("ExitPopup/Window/Exit"), nullptr) << "the popup has closed";
  EXPECT_FALSE(Shown("ExitPopup"));
  int pumps = 0;
  for (; pumps < 8; ++pumps) {
    const auto* handle = Target("Jack/Handle");
    if (!handle) break;
    Tap(*handle);
    Wait(0.6);
  }
  EXPECT_GE(pumps, 5);
  EXPECT_TRUE(Logged("garage_flows", "Torvik", "jack")) << "play goes on after the popup";

  Keep(p->Tap(homeAt.x, homeAt.y));
  Wait(0.8);
  const auto* exit = Target("ExitPopup/Window/Exit");
  ASSERT_NE(exit, nullptr);
  Tap(*exit);
  WaitForScene("TownScene", 6.0);
  EXPECT_EQ(scene, "TownScene");
  EXPECT_TRUE(Logged("game_incomplete", "Garage", "Torvik"));
  EXPECT_FALSE(LoggedName("game_completed"));
  EXPECT_EQ(Coins(), kStartCoins) << "no coins for a game left early";
  EXPECT_EQ(SavedCoins(), kStartCoins);
}

// While the question is up the garage holds still: the jack sliding in stops where it is, a tap on
// the car reaches only the shade (which closes the question) and pumps nothing, and going on
// playing lets the jack arrive.
TEST_F(FrameworkRoute, TheExitPopupHoldsTheGameAndContinueLetsItGoOn) {
  Prepare("framework-exit-hold", Child{});
  Open("Garage", "Torvik");
  Wait(3.0);
  const auto* fix = Target("Car/Fix Wheels");
  ASSERT_NE(fix, nullptr);
  Tap(*fix);
  Wait(0.3);  // the jack is on its way in
  const auto* home = Target("GameView/Home");
  ASSERT_NE(home, nullptr);
  Tap(*home);
  Wait(0.1);
  engine::Object* jack = Find("Jack");
  ASSERT_NE(jack, nullptr);
  const glm::vec3 held = jack->transform().position();
  sounds.clear();
  Wait(2.0);
  EXPECT_EQ(jack->transform().position(), held) << "the jack stays where it was while the question is up";
  for (const auto& s : sounds) EXPECT_EQ(s, "") << "nothing of the game sounds under the question: " << s;

  const auto* stay = Target("ExitPopup/Window/Continue");
  ASSERT_NE(stay, nullptr) << "the question offers to go on";
  for (const auto& t : p->Targets().targets)
    EXPECT_NE(t.path.find("ExitPopup"), std::string::npos) << "nothing behind the question answers: " << t.path;
  Tap(*stay);
  Wait(2.0);
  EXPECT_NE(jack->transform().position(), held) << "the jack goes on sliding in";
  EXPECT_FALSE(Shown("ExitPopup"));

  // Home again, then a tap on the jack's handle: the shade takes it and the question goes, the
  // jack is not pumped.
  const auto* handle = Target("Jack/Handle");
  ASSERT_NE(handle, nullptr) << "the jack's handle is there to pump";
  const glm::vec2 handleAt{handle->x, handle->y};
  Tap(*Target("GameView/Home"));
  Wait(0.6);
  ASSERT_TRUE(Shown("ExitPopup"));
  sounds.clear();
  events.clear();
  Keep(p->Tap(handleAt.x, handleAt.y));
  Wait(0.6);
  EXPECT_FALSE(Shown("ExitPopup")) << "a tap on the shade closes the question";
  EXPECT_FALSE(Logged("garage_flows", "Torvik", "jack"));
  EXPECT_FALSE(Sounded("jack_pump")) << "the tap under the question pumped the jack";
  int pumps = 0;
  for (; pumps < 8; ++pumps) {
    const auto* h = Target("Jack/Handle");
    if (!h) break;
    Tap(*h);
    Wait(0.6);
  }
  EXPECT_GE(pumps, 5) << "play goes on after the question";
  EXPECT_TRUE(Sounded("jack_pump"));
}

}  // namespace
}  // namespace routes
