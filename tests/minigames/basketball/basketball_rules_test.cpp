// The court's own ends of a game that no route reaches: the hidden skip button counts a hit at
// once and starts a variant round, and a restart begins again from no hits with a fresh view.
#include <gtest/gtest.h>

#include <string>

#include "app/game.h"
#include "engine/core/engine.h"
#include "engine/runtime/playtest.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "minigames/basketball/basketball_game.h"
#include "../../routes/route_support.h"

namespace basketball {
namespace {

class CourtTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = routes::Fresh("court-rules");
    engine::RunOptions options = routes::Options(dir);
    options.scene = "Basketball";
    options.character = "Torvik";
    p = std::make_unique<engine::Playtest>(options, app::Game());
    ASSERT_TRUE(p->ok()) << p->error();
    p->Wait(2.5);
    game = engine::FindObjectOfType<BasketballGame>();
    ASSERT_NE(game, nullptr);
  }
  void TearDown() override {
    if (p) {
      auto last = p->Quit();
      for (const auto& e : last.errors) ADD_FAILURE() << e;
      p.reset();
    }
    std::filesystem::remove_all(dir);
  }

  std::unique_ptr<engine::Playtest> p;
  std::filesystem::path dir;
  BasketballGame* game = nullptr;
};

TEST_F(CourtTest, TheSkipButtonCountsAHitAtOnce) {
  engine::Object* skip = nullptr;
  for (auto* b : engine::FindObjectsOfType<engine::Button>(true))
    if (b->object().name() == "Skip Level") skip = &b->object();
  ASSERT_NE(skip, nullptr);
  EXPECT_FALSE(skip->activeSelf()) << "it waits hidden";
  skip->SetActive(true);
  p->Wait(0.1);
  p->Targets();
  const auto* target = p->FindTarget("Skip Level");
  ASSERT_NE(target, nullptr);
  int throws = game->countThrowsSoFar();
  p->Tap(target->x, target->y);
  p->Wait(0.1);
  EXPECT_EQ(game->CountHit(), 1);
  EXPECT_EQ(game->countThrowsSoFar(), throws + 1);
  EXPECT_EQ(engine::Prefs::GetInt(BasketballGame::kSuccessKey, 0), 1);
}

TEST_F(CourtTest, ARestartBeginsAgainWithNoHits) {
  game->HandleThrowDone(true);
  game->HandleThrowDone(false);
  ASSERT_EQ(game->CountHit(), 1);
  game->RestartGame();
  p->Wait(0.5);
  EXPECT_EQ(game->CountHit(), 0);
  EXPECT_EQ(game->countThrowsSoFar(), 0);
  EXPECT_NE(game->gameplayNow(), nullptr) << "a variant for the new game";
}

}  // namespace
}  // namespace basketball
