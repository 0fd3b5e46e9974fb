// The basketball court played by pointer alone, from the town: Torvik throws by taps timed on the
// swinging dotted arc until the target, the backboard starting to slide after the second hit;
// Dabbit catches the fox's passes, walking to them by the arrows and later jumping; and leaving
// early by the home button pays nothing.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/physics/physics.h"
#include "minigames/basketball/basketball_game.h"
#include "minigames/basketball/thrower.h"
#include "minigames/basketball/zindle_fox.h"
#include "in_sight.h"
#include "sports_route_fixture.h"

namespace {

using routes::kTarget;
constexpr int kCoinsPerHit = 3;
/// How near the hoop's middle the shown arc must drop for a child to let go: a friend who walked
/// lets go with the arm a little further on.
constexpr float kHoopMiddle = 0.3f;
/// How long before a pass reaches Dabbit a jump lifts him into its way.
constexpr double kJumpLead = 0.35;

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
        if (std::abs(x - hoop.x) < kHoopMiddle) return true;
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


  /// Where the fox's pass now in the air comes down through the catcher's height, and when; none
  /// while no pass flies.
  struct Landing {
    glm::vec2 at{0.0f};
    double in = 0.0;
    /// Its height as it passes over the catcher, above the catcher's middle, and when.
    float overCatcher = 0.0f;
    double overIn = 0.0;
  };
  std::optional<Landing> PassLanding() {
    auto* fox = engine::FindObjectOfType<basketball::ZindleFox>();
    auto* catcher = engine::FindObjectOfType<basketball::Catcher>();
    basketball::Ball* ball = fox ? fox->thrown() : nullptr;
    if (!ball || !catcher || !ball->IsPass() || ball->IsCollide() || !ball->Rigidbody() || !ball->Rigidbody()->simulated()) return std::nullopt;
    glm::vec3 c = catcher->transform().position();
    glm::vec3 b = ball->transform().position();
    glm::vec2 pos{b.x, b.y}, v = ball->Rigidbody()->velocity();
    Landing out;
    bool over = false;
    const float dt = 0.02f, g = -9.81f;
    for (int i = 0; i < 300; ++i) {
      v.y += g * dt;
      glm::vec2 next = pos + v * dt;
      if (!over && (pos.x - c.x) * (next.x - c.x) <= 0.0f) {
        over = true;
        out.overCatcher = next.y - c.y;
        out.overIn = (i + 1) * dt;
      }
      if (pos.y >= c.y && next.y < c.y && v.y < 0.0f) {
        out.at = next;
        out.in = (i + 1) * dt;
        return out;
      }
      pos = next;
    }
    return std::nullopt;
  }

  float CarrierX() {
    auto* catcher = engine::FindObjectOfType<basketball::Catcher>();
    return catcher ? catcher->transform().position().x : 0.0f;
  }
  float CarrierY() {
    auto* carrier = engine::FindObjectOfType<basketball::CharacterController>();
    return carrier ? carrier->transform().position().y : 0.0f;
  }
  bool HoldsBall() {
    auto* thrower = engine::FindObjectOfType<basketball::CharacterPathController>();
    return thrower && thrower->ThrowEnabled();
  }

  /// Plays one pass as a child would: holds an arrow to walk under it when the arrows are out,
  /// and lets go to try the jump arrow once it is out (and on a pass that sails over); answers
  /// whether Dabbit caught it.
  bool PlayPass(bool& walked, bool& jumped) {
    std::optional<Landing> landing;
    for (double waited = 0.0; waited < 8.0 && !landing && scene == "Basketball"; waited += 1.0 / 30.0) {
      landing = PassLanding();
      if (!landing) Wait(1.0 / 30.0);
    }
    if (!landing) return false;
    float gap = landing->at.x - CarrierX();
    const engine::PlaytestTarget* arrow = nullptr;
    if (std::abs(gap) > 0.35f) arrow = Target(gap < 0.0f ? "Walking Arrows/Walk Left" : "Walking Arrows/Walk Right");
    std::optional<engine::PlaytestTarget> jump;
    if (landing->overCatcher > 0.6f || !jumped) {
      if (const auto* j = Target("Walking Arrows/Jump")) jump = *j;
    }
    float startX = CarrierX(), floor = CarrierY();
    if (arrow) Keep(p->Down(arrow->x, arrow->y, 0));
    bool holding = arrow != nullptr;
    for (double t = 0.0; t < 2.5 && !HoldsBall(); t += 1.0 / 60.0) {
      std::optional<Landing> now = PassLanding();
      if (!now) break;
      if (holding && std::abs(now->at.x - CarrierX()) < 0.25f) {
        Keep(p->Up(0));
        holding = false;
      }
      if (jump && now->overIn <= kJumpLead) {
        if (holding) Keep(p->Up(0));
        holding = false;
        Keep(p->Tap(jump->x, jump->y));
        jump.reset();
      }
      Wait(1.0 / 60.0);
      jumped = jumped || CarrierY() - floor > 0.5f;
    }
    if (holding) Keep(p->Up(0));
    walked = walked || std::abs(CarrierX() - startX) > 0.3f;
    for (int i = 0; i < 60 && !jumped && CarrierY() - floor > 0.0f; ++i) {
      Wait(1.0 / 60.0);
      jumped = CarrierY() - floor > 0.5f;
    }
    return HoldsBall();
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
  GiftHome();
  EXPECT_TRUE(boardMoved) << "the backboard slides once two balls went in";
  EXPECT_TRUE(Logged(R"("name":"game_completed","parameter":"Basketball","value":"Torvik")")) << "after " << balls << " balls";
  Close();
  engine::PreferenceStore prefs(dir);
  EXPECT_EQ(prefs.GetInt("basketball_success", 0), 1) << "the town no longer shows the basketball hint";
  ExpectPaidAndMovedOn("Basketball", routes::kBasketballBuilding, 0, kCoinsPerHit);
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

TEST_F(BasketballRoute, DabbitCatchesTheFoxsPassesWalksByTheArrowsAndLaterJumps) {
  StartInTown("basketball-dabbit", routes::kBasketballBuilding, 7, "Dabbit");
  Enter("Basketball");
  Wait(0.5);
  EXPECT_FALSE(HoldsBall()) << "Dabbit waits for the fox's pass";
  EXPECT_EQ(Target("Walking Arrows/Walk Left"), nullptr) << "no walking before two hits";
  int caught = 0, passes = 0;
  bool walked = false, jumped = false, shownWalk = false, shownJump = false;
  for (; passes < 40 && scene == "Basketball" && !Target("Gift"); ++passes) {
    if (passes == 0) {
      Wait(2.3);
      Shot("pass");
    }
    if (!PlayPass(walked, jumped)) continue;
    ++caught;
    if (caught == 1) Shot("caught");
    ThrowWhenAimed(4.0);
    Wait(1.2);
    if (!shownWalk && Target("Walking Arrows/Walk Left")) {
      Shot("walking");
      shownWalk = true;
    }
    if (!shownJump && Target("Walking Arrows/Jump")) {
      Shot("jumping");
      shownJump = true;
    }
    if (Target("Gift")) break;
  }
  EXPECT_GE(caught, kTarget) << "Dabbit catches the fox's passes, of " << passes;
  EXPECT_TRUE(walked) << "the arrows walk Dabbit to a pass once two balls went in";
  EXPECT_TRUE(jumped) << "and the jump arrow lifts him once four did";
  AwaitTarget("Gift", 4.0);
  GiftHome();
  Close();
  ExpectPaidAndMovedOn("Basketball", routes::kBasketballBuilding, 7, kCoinsPerHit);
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
