// The basketball court played by pointer alone, from the town: Torvik throws by taps timed on the
// swinging dotted arc until the target, the backboard starting to slide after the second hit; and
// leaving early by the home button pays nothing.
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/physics/physics.h"
#include "minigames/basketball/basketball_game.h"
#include "minigames/basketball/thrower.h"
#include "sports_route_fixture.h"

namespace {

constexpr int kTarget = 5;
constexpr int kCoinsPerHit = 3;

class BasketballRoute : public routes::SportsRouteBase {
 protected:
  void SetUp() override { prefix = "basketball_"; }

  /// Whether the dotted arc, as the child sees it now, drops through the hoop.
  bool ArcThroughHoop() {
    auto* aim = engine::FindObjectOfType<basketball::PhysicsSimulation>();
    auto* basket = engine::FindObjectOfType<basketball::Basket>();
    // Only the dots the child sees: none while the swing has not begun.
    if (!aim || !basket || aim->shownMarkers() == 0) return false;
    const auto& path = aim->predicted();
    glm::vec3 hoop = basket->transform().position();
    for (size_t i = 1; i < path.size(); ++i) {
      glm::vec2 a = path[i - 1], b = path[i];
      if (a.y >= hoop.y && b.y < hoop.y && b.y < a.y) {
        float x = a.x + (b.x - a.x) * (a.y - hoop.y) / (a.y - b.y);
        if (std::abs(x - hoop.x) < 0.45f) return true;
      }
    }
    return false;
  }

  float BoardHeight() {
    auto* board = engine::FindObjectOfType<basketball::Backboard>();
    return board ? board->transform().position().y : 0.0f;
  }

  /// Waits for the arc to pass through the hoop and taps the court; false when it never did.
  bool ThrowWhenAimed(double most) {
    for (double waited = 0.0; waited < most; waited += 1.0 / 60.0) {
      if (ArcThroughHoop()) {
        Keep(p->Tap(640.0f, 300.0f));
        return true;
      }
      Wait(1.0 / 60.0);
    }
    return false;
  }
};

TEST_F(BasketballRoute, TorvikThrowsOnTheArcToTheTargetAndIsPaid) {
  StartInTown("basketball-torvik", routes::kBasketballBuilding, 0, "Torvik");
  Enter("Basketball");
  Wait(1.0);
  EXPECT_TRUE(Logged(R"("name":"game_started","parameter":"Basketball","value":"Torvik")"));
  Wait(1.5);
  Shot("aim");
  float boardAtStart = BoardHeight();
  bool boardMoved = false;
  int balls = 0;
  for (; balls < 25 && scene == "Basketball"; ++balls) {
    if (!ThrowWhenAimed(4.0)) {
      if (balls == 3) Shot("stuck");
      continue;
    }
    Wait(1.2);
    if (balls == 0) Shot("throw");
    Wait(2.0);
    boardMoved = boardMoved || std::abs(BoardHeight() - boardAtStart) > 0.05f;
    if (Logged("game_completed") || Target("Gift")) break;
  }
  Shot("gift");
  GiftHome();
  EXPECT_TRUE(boardMoved) << "the backboard slides once two balls went in";
  EXPECT_TRUE(Logged(R"("name":"game_completed","parameter":"Basketball","value":"Torvik")")) << "after " << balls << " balls";
  Close();
  engine::PreferenceStore prefs(dir);
  EXPECT_EQ(prefs.GetInt("basketball_success", 0), 1) << "the town no longer shows the basketball hint";
  EXPECT_GE(SavedCoins(), routes::kStartCoins + kTarget * kCoinsPerHit);
  EXPECT_EQ(ReachedTarget(routes::kBasketballBuilding, 0), kTarget);
  EXPECT_TRUE(Saved("CharacterNeedsSaver"));
}

TEST_F(BasketballRoute, LeavingByHomeEarnsNothing) {
  StartInTown("basketball-home", routes::kBasketballBuilding, 0, "Torvik");
  Enter("Basketball");
  Wait(2.5);
  ASSERT_TRUE(ThrowWhenAimed(4.0));
  Wait(1.0);
  LeaveByHome();
  EXPECT_TRUE(Logged(R"("name":"game_incomplete","parameter":"Basketball","value":"Torvik")"));
  Close();
  EXPECT_EQ(SavedCoins(), routes::kStartCoins);
}

}  // namespace
