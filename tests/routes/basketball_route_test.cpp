// The basketball court played by pointer alone, from the town: Torvik throws by taps timed on the
// swinging dotted arc until the target, the backboard starting to slide after the second hit; and
// leaving early by the home button pays nothing.
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/physics/physics.h"
#include "minigames/basketball/basketball_game.h"
#include "minigames/basketball/thrower.h"
#include "in_sight.h"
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

  /// While the thrower flies with its fixed push, whether a throw now would drop through the hoop,
  /// as the ball would fly from where it is.
  bool FixedPushThroughHoop() {
    auto* thrower = engine::FindObjectOfType<basketball::CharacterPathController>();
    auto* basket = engine::FindObjectOfType<basketball::Basket>();
    if (!thrower || !basket || thrower->swinging() || !thrower->ThrowEnabled() || !thrower->ball()) return false;
    glm::vec3 hoop = basket->transform().position();
    glm::vec3 at = thrower->ball()->transform().position();
    glm::vec2 pos{at.x, at.y};
    const float dt = 0.02f, g = -9.81f;
    glm::vec2 v = thrower->force() * dt / thrower->ball()->Mass();
    for (int i = 0; i < 150; ++i) {
      v.y += g * dt;
      glm::vec2 next = pos + v * dt;
      if (pos.y >= hoop.y && next.y < hoop.y && std::abs(next.x - hoop.x) < 0.35f) return true;
      pos = next;
    }
    return false;
  }

  float BoardHeight() {
    auto* board = engine::FindObjectOfType<basketball::Backboard>();
    return board ? board->transform().position().y : 0.0f;
  }

  /// Waits for the arc to pass through the hoop and taps the court; when it never does (a blocker
  /// in the way), throws all the same, as a child would, and answers false.
  bool ThrowWhenAimed(double most) {
    for (double waited = 0.0; waited < most; waited += 1.0 / 60.0) {
      if (ArcThroughHoop() || FixedPushThroughHoop()) {
        Keep(p->Tap(640.0f, 300.0f));
        return true;
      }
      Wait(1.0 / 60.0);
    }
    Keep(p->Tap(640.0f, 300.0f));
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

TEST_F(BasketballRoute, DunmoMeetsABlockerThatLaterMoves) {
  StartInTown("basketball-dunmo", routes::kBasketballBuilding, 2, "Dunmo");
  Enter("Basketball");
  Wait(2.5);
  bool blockerSeen = false, blockerMoved = false;
  int balls = 0;
  for (; balls < 40 && scene == "Basketball" && !blockerMoved && !Target("Gift"); ++balls) {
    ThrowWhenAimed(4.0);
    Wait(1.0);
    std::vector<engine::PlaytestTarget> seen = routes::InSight("Blocker 1");
    if (!seen.empty()) {
      if (!blockerSeen) Shot("blocker");
      blockerSeen = true;
      float y = seen.front().y;
      Wait(0.6);
      std::vector<engine::PlaytestTarget> later = routes::InSight("Blocker 1");
      blockerMoved = blockerMoved || (!later.empty() && std::abs(later.front().y - y) > 2.0f);
    }
    Wait(1.6);
  }
  EXPECT_TRUE(blockerSeen) << "a blocker floats in the way once two balls went in";
  EXPECT_TRUE(blockerMoved) << "and moves once four did, after " << balls << " balls";
  LeaveByHome();
}

TEST_F(BasketballRoute, JelvyFliesAfterTheSecondHit) {
  StartInTown("basketball-jelvy", routes::kBasketballBuilding, 3, "Jelvy");
  Enter("Basketball");
  Wait(2.5);
  auto carrierAt = [] {
    auto* c = engine::FindObjectOfType<basketball::CharacterController>();
    return c ? glm::vec2(c->transform().position()) : glm::vec2(0.0f);
  };
  glm::vec2 start = carrierAt();
  bool flew = false, shown = false;
  int balls = 0;
  for (; balls < 30 && scene == "Basketball" && !shown && !Target("Gift"); ++balls) {
    ThrowWhenAimed(4.0);
    Wait(1.2);
    flew = flew || glm::distance(carrierAt(), start) > 0.5f;
    if (flew && !shown) {
      Shot("flying");
      shown = true;
    }
    Wait(2.0);
  }
  EXPECT_TRUE(flew) << "Jelvy flies once two balls went in, after " << balls << " balls";
  LeaveByHome();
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
