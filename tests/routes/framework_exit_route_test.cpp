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

}  // namespace
}  // namespace routes
