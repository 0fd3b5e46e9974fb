// The court's own ends of a game that no route reaches: the hidden skip button counts a hit at
// once and starts a variant round, and a restart begins again from no hits with a fresh view.
// Dabbit's game: a ball left resting in play is a miss after the wait and is taken away, and the
// fox's passes are drawn from the row of the hits so far, with a row for every hit a ladder asks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/game.h"
#include "engine/core/engine.h"
#include "engine/physics/physics.h"
#include "engine/runtime/playtest.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "engine/render/asset_store.h"
#include "foundation/save/buildings_score.h"
#include "minigames/basketball/basketball_game.h"
#include "minigames/basketball/zindle_fox.h"
#include "../../routes/route_support.h"

namespace basketball {
namespace {

// Plays the real game in a playtest that starts directly in the Basketball scene with the given
// character. Open starts it and looks up the game object, and TearDown quits it and turns each
// error it logged into a test failure. The game pointer belongs to the running playtest and must
// not be used after TearDown.
class CourtTest : public ::testing::Test {
 protected:
  void SetUp() override { Open("Torvik"); }
  void Open(const std::string& who) {
    // An earlier playtest is closed first, so that its errors are still reported and its folder is
    // gone before a fresh one is made.
    if (p) TearDown();
    dir = routes::Fresh("court-rules");
    engine::RunOptions options = routes::Options(dir);
    options.scene = "Basketball";
    options.character = who;
    p = std::make_unique<engine::Playtest>(options, app::Game());
    ASSERT_TRUE(p->ok()) << p->error();
    // The scene gets time to start before the game object is looked up.
    p->Wait(2.5);
    game = engine::FindObjectOfType<BasketballGame>();
    ASSERT_NE(game, nullptr);
  }
  void TearDown() override {
    if (p) {
      auto last = p->Quit();
      // ADD_FAILURE does not stop the test, so all the logged errors are reported, not only the
      // first.
      for (const auto& e : last.errors) ADD_FAILURE() << e;
      p.reset();
    }
    std::filesystem::remove_all(dir);
  }

  /// Waits until `done` holds, a tick at a time, for at most `most` seconds.
  template <class F>
  bool WaitFor(F done, double most) {
    // The condition is tested before each wait, so one that already holds costs no time.
    for (double waited = 0.0; waited < most; waited += 1.0 / 60.0) {
      if (done()) return true;
      p->Wait(1.0 / 60.0);
    }
    // A last look after the final tick, which the loop itself does not test.
    return done();
  }

  std::unique_ptr<engine::Playtest> p;
  std::filesystem::path dir;
  BasketballGame* game = nullptr;
};

// Drives a PathController on an object of its own in the court's scene, through one full cycle:
// the push swinging, a throw, the wait and the next ball.
TEST_F(CourtTest, TheOlderThrowerSwingsThePushAndMakesTheNextBallAfterAThrow) {
  engine::Template ball = [](engine::Object& o) {
    // The ball is not simulated at first, so physics leaves it alone while it is held.
    o.Add<engine::Rigidbody2D>(engine::Rigidbody2D::Settings{.type = engine::BodyType::Kinematic, .simulated = false});
    o.Add<engine::CircleCollider2D>();
    o.Add<Ball>();
  };
  engine::Object& at = game->object().scene().Create("Older Thrower");
  auto& older = at.Add<PathController>(Thrower::Settings{.ballTemplate = ball, .newParent = at}, PathController::Aim{.speed = 5.0f});
  int rounds = 0;
  older.StartRound.Add(older, [&rounds] { ++rounds; });
  older.Init(true);
  EXPECT_EQ(older.minYValue(), 200.0f);
  EXPECT_EQ(older.maxYValue(), 350.0f);
  ASSERT_NE(older.ball(), nullptr);
  EXPECT_TRUE(older.ThrowEnabled());
  float highest = 0.0f;
  bool cameBack = false;
  // 180 ticks are three seconds, enough for the push to reach 350 and start down again.
  for (int i = 0; i < 180; ++i) {
    p->Wait(1.0 / 60.0);
    highest = std::max(highest, older.force().y);
    // A push under 340 counts only once 350 has been reached. Without that the low values at the
    // start of the swing would pass as coming back.
    cameBack = cameBack || (highest == 350.0f && older.force().y < 340.0f);
  }
  EXPECT_EQ(highest, 350.0f) << "the push rises to its bound at once";
  EXPECT_TRUE(cameBack) << "and swings back down";
  // Kept for comparison only. The thrown ball may be gone later, so the pointer must not be
  // followed.
  Ball* first = older.ball();
  older.ThrowBall(false, 0.0f);
  EXPECT_EQ(rounds, 1);
  EXPECT_FALSE(older.ThrowEnabled());
  // Looks 0.2 seconds before the next ball is due and again 0.2 seconds after, which pins the wait
  // from both sides.
  p->Wait(PathController::kNextBallSeconds - 0.2);
  EXPECT_EQ(older.ball(), first) << "the next ball waits";
  p->Wait(0.4);
  EXPECT_NE(older.ball(), first);
  EXPECT_TRUE(older.ThrowEnabled());
}

/// Dabbit on the court: the fox passes, and the first pass flies straight into his hands.
class DabbitCourtTest : public CourtTest {
 protected:
  // Does not call the base SetUp, which would first open the court for Torvik.
  void SetUp() override {
    Open("Dabbit");
    fox = engine::FindObjectOfType<ZindleFox>();
    thrower = engine::FindObjectOfType<CharacterPathController>();
    ASSERT_NE(fox, nullptr);
    ASSERT_NE(thrower, nullptr);
  }
  /// The fox's pass now in the air, if one is.
  Ball* PassInFlight() const {
    // Gives null when there is no ball, when the ball is not a pass, and while the fox still holds
    // it, since a held ball is not simulated.
    Ball* b = fox->thrown();
    return b && b->IsPass() && b->Rigidbody() && b->Rigidbody()->simulated() ? b : nullptr;
  }

  ZindleFox* fox = nullptr;
  CharacterPathController* thrower = nullptr;
};

TEST_F(CourtTest, TheSkipButtonCountsAHitAtOnce) {
  engine::Object* skip = nullptr;
  // The argument makes the search include inactive objects. The button waits hidden and would not
  // be found without it.
  for (auto* b : engine::FindObjectsOfType<engine::Button>(true))
    if (b->object().name() == "Skip Level") skip = &b->object();
  ASSERT_NE(skip, nullptr);
  EXPECT_FALSE(skip->activeSelf()) << "it waits hidden";
  skip->SetActive(true);
  // The button needs a tick on screen and a fresh list of targets before it can be found and
  // tapped.
  p->Wait(0.1);
  p->Targets();
  const auto* target = p->FindTarget("Skip Level");
  ASSERT_NE(target, nullptr);
  int throws = game->countThrowsSoFar();
  p->Tap(target->x, target->y);
  p->Wait(0.1);
  EXPECT_EQ(game->CountHit(), 1);
  EXPECT_EQ(game->countThrowsSoFar(), throws + 1);
  // The hit has to be stored in the prefs too, not only counted in the running game.
  EXPECT_EQ(engine::Prefs::GetInt(BasketballGame::kSuccessKey, 0), 1);
}

TEST_F(CourtTest, ARestartBeginsAgainWithNoHits) {
  // One hit and one miss make two throws and one hit, so both counters have something to lose in
  // the restart.
  game->HandleThrowDone(true);
  game->HandleThrowDone(false);
  ASSERT_EQ(game->CountHit(), 1);
  game->RestartGame();
  p->Wait(0.5);
  EXPECT_EQ(game->CountHit(), 0);
  EXPECT_EQ(game->countThrowsSoFar(), 0);
  EXPECT_NE(game->gameplayNow(), nullptr) << "a variant for the new game";
}

// A ball that stops before anything is reported would leave the game waiting for ever. Both balls
// that can get stuck are tried one after the other on the same court, so the second case also
// shows that play goes on after the first.
TEST_F(DabbitCourtTest, ABallLeftRestingInPlayIsAMissAfterTheWaitAndIsTakenAway) {
  struct Case {
    const char* what;
    bool caughtFirst;
  };
  for (const Case& c : {Case{"the fox's pass, stuck before it reached Dabbit", false}, Case{"Dabbit's throw, stuck on its way", true}}) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(WaitFor([&] { return PassInFlight() != nullptr; }, 8.0)) << "the fox passes";
    if (c.caughtFirst) {
      ASSERT_TRUE(WaitFor([&] { return thrower->ThrowEnabled(); }, 3.0)) << "the first pass comes straight to Dabbit";
      p->Wait(0.2);
      p->Tap(640.0f, 300.0f);
      // The throw counts as made once the ball is simulated. Before that it is still in Dabbit's
      // hands.
      ASSERT_TRUE(WaitFor([&] { return thrower->thrown() && thrower->thrown()->Rigidbody()->simulated(); }, 2.0)) << "the tap throws";
    }
    Ball* stuck = c.caughtFirst ? thrower->thrown() : PassInFlight();
    ASSERT_NE(stuck, nullptr);
    // Held still in the air, as a ball resting on the backboard's edge would be.
    stuck->Rigidbody()->SetSimulated(false);
    // The Ref turns empty when the object is destroyed, which is how the test sees that the ball
    // has gone. The plain pointer could not tell.
    engine::Ref<engine::Object> ball = stuck->object();
    int throws = game->countThrowsSoFar(), hits = game->CountHit();
    // No miss after 2.5 seconds and one after 3.5, so the wait ends between the two.
    p->Wait(2.5);
    EXPECT_EQ(game->countThrowsSoFar(), throws) << "not before the wait";
    p->Wait(1.0);
    EXPECT_EQ(game->countThrowsSoFar(), throws + 1) << "a miss";
    EXPECT_EQ(game->CountHit(), hits);
    EXPECT_FALSE(ball) << "and the ball is gone";
    EXPECT_TRUE(WaitFor([&] { return PassInFlight() != nullptr; }, 6.0)) << "the fox passes again";
  }
}

TEST_F(DabbitCourtTest, APassIsDrawnFromTheRowOfTheHitsSoFar) {
  const ZindleFox::Passes& table = fox->table();
  // The cases below name row 2, so the table needs at least three rows.
  ASSERT_GE(table.balance.size(), 3u);
  auto inRow = [&](size_t row, glm::vec2 push) {
    // Exact comparison is meant: the push has to be one of the row's own values, not something
    // near it.
    for (glm::vec2 candidate : table.balance[row].myList)
      if (candidate == push) return true;
    return false;
  };
  struct Case {
    int hits;
    size_t row;
  };
  const size_t last = table.balance.size() - 1;
  // The row is the number of hits divided by 3, rounded down: 3 and 5 give row 1, 6 and 8 give row
  // 2. In a table of four rows the fifth case is 3 * 3 + 2 = 11 hits, the last count that falls in
  // row 3. A hundred hits would point past the end and stay in the last row.
  for (const Case& c : {Case{3, 1}, Case{5, 1}, Case{6, 2}, Case{8, 2}, Case{static_cast<int>(last) * 3 + 2, last}, Case{100, last}}) {
    SCOPED_TRACE(c.hits);
    fox->StartRound(c.hits);
    // The push is read only after the fox has had time to take the ball, with a few ticks to
    // spare.
    p->Wait(ZindleFox::kTakeSeconds + 0.05);
    EXPECT_TRUE(inRow(c.row, fox->force()));
  }
  // A push set by hand, to show that a round below three hits draws nothing from the table and
  // leaves it alone.
  fox->SetVelocity({1.0f, 2.0f});
  fox->StartRound(2);
  p->Wait(ZindleFox::kTakeSeconds + 0.05);
  EXPECT_EQ(fox->force(), glm::vec2(1.0f, 2.0f)) << "up to two hits the push stays as it was";
}

TEST_F(DabbitCourtTest, TheCarrierStopsAtItsWalkingEndsAndComesBackWithItsArrowsAway) {
  auto* carrier = engine::FindObjectOfType<CharacterController>();
  ASSERT_NE(carrier, nullptr);
  glm::vec3 start = carrier->transform().position();
  // Far more steps than the court is wide, so the carrier is stopped by its end and not by running
  // out of moves.
  for (int i = 0; i < 400; ++i) carrier->HandleMove({-1.0f, 0.0f});
  float leftEnd = carrier->transform().position().x;
  EXPECT_LT(leftEnd, start.x);
  carrier->HandleMove({-1.0f, 0.0f});
  EXPECT_FLOAT_EQ(carrier->transform().position().x, leftEnd) << "no further past the left end";
  carrier->HandleMove({0.0f, 1.0f});
  EXPECT_FLOAT_EQ(carrier->transform().position().y, start.y) << "only left and right walk";
  carrier->SetActiveMovementButtons(true);
  carrier->SetActiveJumpButton(true);
  // The list of targets has to be refreshed after each change, or FindTarget would answer from the
  // old one.
  p->Targets();
  EXPECT_NE(p->FindTarget("Walking Arrows/Walk Left"), nullptr);
  EXPECT_NE(p->FindTarget("Walking Arrows/Jump"), nullptr);
  // The arrows are not switched off by hand here, so the reset has to put them away as well as
  // bring the carrier back.
  carrier->ResetCharacterPosition();
  p->Wait(0.1);
  EXPECT_NEAR(carrier->transform().position().x, start.x, 0.01f);
  p->Targets();
  EXPECT_EQ(p->FindTarget("Walking Arrows/Walk Left"), nullptr);
  EXPECT_EQ(p->FindTarget("Walking Arrows/Jump"), nullptr);

  engine::Template figure = [](engine::Object& o) { o.Add<engine::BoxCollider2D>(); };
  carrier->SetCharacter(figure);
  engine::Object* made = nullptr;
  for (size_t i = 0; i < carrier->object().childCount(); ++i)
    if (carrier->object().child(i).name() == "Character") made = &carrier->object().child(i);
  ASSERT_NE(made, nullptr);
  // Watches the copy without keeping it alive, so it reads as empty once ClearCharacter has
  // removed the object.
  engine::Ref<engine::Object> copy = *made;
  carrier->ClearCharacter();
  // Leaves a few ticks for the removal to be carried out before the check.
  p->Wait(0.05);
  EXPECT_FALSE(copy) << "the copy is taken away";
}

TEST_F(DabbitCourtTest, AHitPopsOneBubbleForASecondAndAMissNone) {
  auto* carrier = engine::FindObjectOfType<CharacterController>();
  ASSERT_NE(carrier, nullptr);
  // Counts the active children whose names begin with Emotion. Calling rfind with position 0
  // matches only at the start of the name.
  auto shown = [&] {
    int n = 0;
    for (size_t i = 0; i < carrier->object().childCount(); ++i) {
      const engine::Object& c = carrier->object().child(i);
      n += c.name().rfind("Emotion", 0) == 0 && c.activeSelf() ? 1 : 0;
    }
    return n;
  };
  // The miss comes first, while no bubble is up. After a hit, a bubble still showing could not be
  // told from one that the miss had made.
  carrier->ShowReactionOnThrow(false);
  EXPECT_EQ(shown(), 0);
  carrier->ShowReactionOnThrow(true);
  EXPECT_EQ(shown(), 1);
  p->Wait(CharacterController::kEmotionSeconds + 0.1);
  EXPECT_EQ(shown(), 0);
}

// Checks the shipped data without opening the court, so it has to set the default asset store
// itself before anything is loaded.
TEST(DabbitPasses, TheTableHasAPassForEveryHitAnyLadderAsks) {
  engine::AssetStore::SetDefault(std::make_shared<engine::AssetStore>(PUDDLEWICK_BUILD_DIR "/assets"));
  ZindleFox::Passes table = ZindleFox::Load();
  foundation::BuildingsScore ladders = foundation::BuildingsScore::Load();
  const auto* ladder = ladders.GetCharacterScore(foundation::BuildingName::Basketball, foundation::CharactersName::Dabbit);
  ASSERT_NE(ladder, nullptr);
  EXPECT_NE(table.throwVelocity, glm::vec2(0.0f));
  // The last pass is needed with maxScore - 1 hits, and the number of rows is one more than that
  // row's index. A ladder of 10 with 3 hits a row needs 9 / 3 + 1 = 4 rows. The cast keeps both
  // sides signed.
  ASSERT_GE(static_cast<int>(table.balance.size()), (ladder->maxScore - 1) / ZindleFox::kHitsPerRow + 1);
  // A row without entries would leave the fox nothing to draw from at that number of hits.
  for (size_t row = 0; row < table.balance.size(); ++row) EXPECT_FALSE(table.balance[row].myList.empty()) << "row " << row;
}

}  // namespace
}  // namespace basketball
