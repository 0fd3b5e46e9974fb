// The soccer pitch played by pointer alone, from the town: Torvik kicks by swipes past the keeper
// until the target, and a tap or a flat swipe kicks nothing; Jelvy keeps goal by the arrows; and
// leaving early by the home button pays nothing.
#include <cmath>
#include <string>

#include "sports_route_fixture.h"

namespace {

// The pitch under the camera at 1280x720: 10.8 world units high.
constexpr float kPerUnit = 720.0f / 10.8f;
glm::vec2 Window(glm::vec2 world) { return {640.0f + world.x * kPerUnit, 360.0f - world.y * kPerUnit}; }
// Where the goal's mouth is aimed at: just inside either post, at the height a curved kick ends.
constexpr float kInsidePost = 2.4f;
constexpr float kAimHeight = 0.7f;
using routes::kTarget;
constexpr int kCoinsPerGoal = 3;

class SoccerRoute : public routes::SportsRouteBase {
 protected:
  void SetUp() override { prefix = "soccer_"; }

  const engine::PlaytestTarget* Ball() { return Target("Gameplay/Ball"); }

  /// Swipes from the ball towards a point of the goal, quickly, as a kick.
  void KickAt(float worldX) {
    const auto* ball = Ball();
    ASSERT_NE(ball, nullptr) << "the ball waits on its spot";
    glm::vec2 from{ball->x, ball->y};
    glm::vec2 to = Window({worldX, kAimHeight});
    glm::vec2 way = glm::normalize(to - from) * 220.0f;
    Keep(p->Drag(from.x, from.y, from.x + way.x, from.y + way.y, 0.15));
  }
};

TEST_F(SoccerRoute, TorvikKicksPastTheKeeperToTheTargetAndIsPaid) {
  StartInTown("soccer-torvik", routes::kSoccerBuilding, 0, "Torvik");
  Enter("Soccer");
  Wait(1.0);
  EXPECT_TRUE(Logged(R"("name":"game_started","parameter":"Soccer","value":"Torvik")"));
  Shot("preview");
  Wait(6.5);
  EXPECT_TRUE(Logged(R"("name":"soccer_flows","parameter":"choosing_Torvik","value":"start")"));
  EXPECT_TRUE(Logged(R"("name":"soccer_flows","parameter":"choosing_Torvik","value":"complete")"));
  EXPECT_TRUE(Logged(R"("name":"soccer_flows","parameter":"Torvik_gameplay","value":"start")"));
  Shot("kicker");

  // Neither a tap on the ball nor a swipe along the ground kicks it.
  const auto* ball = Ball();
  ASSERT_NE(ball, nullptr);
  glm::vec2 spot{ball->x, ball->y};
  Tap(*ball);
  Keep(p->Drag(spot.x, spot.y, spot.x + 260.0f, spot.y + 5.0f, 0.15));
  Keep(p->Drag(spot.x, spot.y, spot.x - 40.0f, spot.y + 200.0f, 0.15));
  Wait(1.0);
  EXPECT_FALSE(Sounded("soccer_kick")) << "nothing was kicked";
  ASSERT_NE(Ball(), nullptr);
  EXPECT_NEAR(Ball()->x, spot.x, 1.0f) << "the ball stays on its spot";

  int kicks = 0;
  const std::string done = R"("name":"soccer_flows","parameter":"Torvik_gameplay","value":"complete")";
  for (; kicks < 30 && !Logged(done) && scene == "Soccer"; ++kicks) {
    KickAt(kicks % 2 == 0 ? kInsidePost : -kInsidePost);
    Wait(0.5);
    if (kicks == 0) Shot("goal");
    Wait(2.6);
  }
  EXPECT_TRUE(Logged(done)) << "after " << kicks << " kicks";
  EXPECT_GE(kicks, kTarget);
  GiftHome();
  Close();
  ExpectPaidAndMovedOn("Soccer", routes::kSoccerBuilding, 0, kCoinsPerGoal);
}

TEST_F(SoccerRoute, JelvyKeepsGoalByTheArrowsToTheTarget) {
  StartInTown("soccer-jelvy", routes::kSoccerBuilding, 3, "Jelvy");
  Enter("Soccer");
  Wait(8.0);
  EXPECT_TRUE(Logged(R"("name":"soccer_flows","parameter":"Jelvy_gameplay","value":"start")"));
  const auto* left = Target("Keeper Controls/Left");
  const auto* right = Target("Keeper Controls/Right");
  ASSERT_NE(left, nullptr) << "the arrows are there to hold";
  ASSERT_NE(right, nullptr);
  Shot("keeper");
  // A step to each side and back to the middle, where the kicks come.
  Keep(p->Down(left->x, left->y));
  Wait(0.3);
  Keep(p->Up());
  Keep(p->Down(right->x, right->y));
  Wait(0.3);
  Keep(p->Up());
  const std::string done = R"("name":"soccer_flows","parameter":"Jelvy_gameplay","value":"complete")";
  for (int i = 0; i < 60 && !Logged(done) && scene == "Soccer"; ++i) Wait(2.0);
  EXPECT_TRUE(Logged(done)) << "five shots kept out";
  GiftHome();
  Close();
  engine::PreferenceStore prefs(dir);
  EXPECT_EQ(prefs.GetInt("Soccer_jelvy_soccer_left", 0), 1) << "the hint at the left arrow was shown once";
  EXPECT_EQ(prefs.GetInt("Soccer_jelvy_soccer_right", 0), 1);
  ExpectPaidAndMovedOn("Soccer", routes::kSoccerBuilding, 3, kCoinsPerGoal);
}

TEST_F(SoccerRoute, LeavingByHomeEarnsNothing) {
  StartInTown("soccer-home", routes::kSoccerBuilding, 0, "Torvik");
  Enter("Soccer");
  Wait(8.0);
  KickAt(kInsidePost);
  Wait(1.0);
  LeaveByHome();
  EXPECT_TRUE(Logged(R"("name":"game_incomplete","parameter":"Soccer","value":"Torvik")"));
  Close();
  EXPECT_EQ(SavedCoins(), routes::kStartCoins);
}

}  // namespace
