// The playground and the memory game as the child sees them, at a small 16:9, a 4:3 and a wide
// 21:9 window: the countdown, each rope game, a coin bubble, the swing upright and tipping, the
// popups, the memory grid and its pause and victory panels, drawn to playground_look_*.png in the
// build folder to be held against the art standard.
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "../../look_shots.h"
#include "../../routes/played_game.h"
#include "../../routes/route_support.h"
#include "app/game.h"
#include "engine/core/engine.h"
#include "engine/storage/prefs.h"
#include "minigames/framework/result_view.h"
#include "minigames/memory/memory_game.h"
#include "minigames/playground/rope_variants.h"
#include "minigames/playground/swing.h"

namespace playground {
namespace {

class PlaygroundLook : public routes::PlayedGame, public ::testing::WithParamInterface<looks::Window> {
 protected:
  void Open(const std::string& scene, const std::string& who) {
    dir = routes::Fresh("playground-look-" + scene + "-" + who + "-" + GetParam().name);
    engine::RunOptions o = routes::Options(dir, GetParam().width, GetParam().height);
    o.scene = scene;
    o.character = who;
    p = std::make_unique<engine::Playtest>(o, app::Game());
    ASSERT_TRUE(p->ok()) << p->error();
    Keep(p->Wait(0.1));
  }
  void Shoot(const std::string& what) {
    auto path = std::filesystem::path(PUDDLEWICK_BUILD_DIR) / ("playground_look_" + what + "_" + GetParam().name + ".png");
    looks::Shot(*p, path, [this](const engine::PlaytestAnswer& a) { Keep(a); });
  }
  template <class T>
  T& Find() {
    T* t = p->game().engine().activeScene().FindObjectOfType<T>(true);
    if (!t) throw std::runtime_error("no such piece");
    return *t;
  }
  /// Turns every pair of the grid, one pair after the other.
  void ClearTheGrid(QuoppleGame::QPLGameController& game) {
    std::map<std::string, std::vector<engine::Object*>> pairs;
    engine::Object* grid = p->game().engine().activeScene().FindByName("Cards");
    ASSERT_NE(grid, nullptr);
    for (size_t i = 0; i < grid->childCount(); ++i) {
      engine::Object& card = grid->child(i);
      if (card.name() != "Template" && card.activeSelf()) pairs[card.name()].push_back(&card);
    }
    for (auto& [name, cards] : pairs) {
      ASSERT_EQ(cards.size(), 2u) << name;
      game.SelectObject(*cards[0]);
      Wait(0.05);
      game.SelectObject(*cards[1]);
      Wait(0.8);
    }
  }
  std::filesystem::path dir;
};

TEST_P(PlaygroundLook, TheRopeGames) {
  Open("Playground", "Tibbet");
  Wait(2.2);
  Shoot("countdown");
  Wait(1.5);
  Shoot("rope_tibbet");
  const auto* home = Target("GameView/Home");
  ASSERT_NE(home, nullptr);
  Tap(*home);
  Wait(0.6);
  Shoot("exit_popup");
  Close();
  Open("Playground", "Grizzet");
  Wait(3.4);
  Shoot("rope_grizzet");
  Close();
  Open("Playground", "Fennaby");
  Wait(3.2);
  Find<RopeJumpWithRewardsController>().GetRandomReward();
  Wait(0.3);
  Shoot("bubble");
  // Ten turns at once: the target is reached and the banner ends the game a second later.
  Find<RopeJumpWithRewardsController>().AddPoints(10);
  Wait(2.0);
  Shoot("rope_won");
}

TEST_P(PlaygroundLook, TheSwingUprightTippingAndLost) {
  Open("Playground", "Scowlox");
  Wait(3.4);
  Shoot("swing_upright");
  auto& seat = Find<SwingObject>();
  for (int i = 0; i < 600 && !seat.resitting(); ++i) Wait(1.0 / 60.0);
  Wait(0.5);
  Shoot("swing_falling");
  Wait(2.0);
  Shoot("swing_start_again");
  Find<SwingController>().CheckLoseGame();
  Find<minigames::ResultView>().Show(0, false);
  Wait(1.0);
  Shoot("swing_lost");
}

TEST_P(PlaygroundLook, TheMemoryGridPauseTimeOutAndVictory) {
  Open("MemoryGame", "Lunabel");
  Wait(0.6);
  Shoot("memory_grid_4");
  auto& game = Find<QuoppleGame::QPLGameController>();
  // Each cleared grid deals the next, two pairs larger.
  for (int pairs : {6, 8}) {
    ClearTheGrid(game);
    Wait(1.0);
    ASSERT_EQ(game.pairsLeft(), pairs);
    Shoot("memory_grid_" + std::to_string(pairs));
  }
  game.Pause(true);
  Wait(0.2);
  Shoot("memory_pause");
  game.Unpause();
  Wait(10.5);
  Shoot("memory_timeout");
  Close();
  Open("MemoryGame", "Lunabel");
  Wait(0.3);
  if (auto* victory = p->game().engine().activeScene().FindByName("Victory")) victory->SetActive(true);
  Wait(0.2);
  Shoot("memory_victory");
}

INSTANTIATE_TEST_SUITE_P(Windows, PlaygroundLook, ::testing::ValuesIn(looks::kWindows),
                         [](const ::testing::TestParamInfo<looks::Window>& info) { return std::string(info.param.name).replace(4, 1, "_"); });

}  // namespace
}  // namespace playground
