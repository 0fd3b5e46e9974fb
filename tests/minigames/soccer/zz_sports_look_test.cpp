// The pitch and the court as the child sees them, at a small 16:9, a 4:3 and a wide 21:9 window:
// the coach's preview, the kick and a goal, the keeper's arrows, and the court with its arc, drawn
// to sports_look_*.png in the build folder to be held against the art standard.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../../look_shots.h"
#include "../../routes/route_support.h"
#include "app/game.h"
#include "engine/core/engine.h"
#include "engine/runtime/playtest.h"
#include "minigames/basketball/basketball_game.h"

namespace soccer {
namespace {

class SportsLook : public ::testing::TestWithParam<looks::Window> {
 protected:
  void Open(const std::string& name, const std::string& scene, const std::string& who) {
    dir = routes::Fresh("sports-look-" + name);
    engine::RunOptions o = routes::Options(dir, GetParam().width, GetParam().height);
    o.scene = scene;
    o.character = who;
    p = std::make_unique<engine::Playtest>(o, app::Game());
    ASSERT_TRUE(p->ok()) << p->error();
  }
  void Shoot(const std::string& what) {
    auto path = std::filesystem::path(PUDDLEWICK_BUILD_DIR) / ("sports_look_" + what + "_" + GetParam().name + ".png");
    looks::Shot(*p, path, [this](const engine::PlaytestAnswer& a) { errors.insert(errors.end(), a.errors.begin(), a.errors.end()); });
  }
  void TearDown() override {
    if (p) {
      auto last = p->Quit();
      errors.insert(errors.end(), last.errors.begin(), last.errors.end());
    }
    for (const auto& e : errors) ADD_FAILURE() << e;
    std::filesystem::remove_all(dir);
  }

  std::unique_ptr<engine::Playtest> p;
  std::filesystem::path dir;
  std::vector<std::string> errors;
};

TEST_P(SportsLook, ThePitchFromThePreviewToAGoal) {
  Open("pitch", "Soccer", "Torvik");
  p->Wait(2.3);
  Shoot("preview");
  p->Wait(6.0);
  Shoot("kicker");
  p->Targets();
  const auto* ball = p->FindTarget("Gameplay/Ball");
  ASSERT_NE(ball, nullptr);
  float up = static_cast<float>(GetParam().height) * 0.3f;
  p->Drag(ball->x, ball->y, ball->x + up * 0.25f, ball->y - up, 0.15);
  p->Wait(0.5);
  Shoot("goal");
}

TEST_P(SportsLook, TheKeepersArrows) {
  Open("keeper", "Soccer", "Jelvy");
  p->Wait(9.0);
  Shoot("keeper");
}

TEST_P(SportsLook, TheCourtWithItsArc) {
  Open("court", "Basketball", "Torvik");
  p->Wait(3.0);
  Shoot("court");
}

TEST_P(SportsLook, DabbitsCourtWithTheFoxAndTheArrows) {
  Open("dabbit", "Basketball", "Dabbit");
  p->Wait(2.62);
  Shoot("dabbit_pass");
  // The arrows come out once four balls went in.
  auto* game = engine::FindObjectOfType<basketball::BasketballGame>();
  ASSERT_NE(game, nullptr);
  for (int hit = 0; hit < 4; ++hit) {
    game->HandleThrowDone(true);
    p->Wait(2.1);
  }
  p->Wait(1.0);
  Shoot("dabbit_arrows");
}

INSTANTIATE_TEST_SUITE_P(Windows, SportsLook, ::testing::ValuesIn(looks::kWindows),
                         [](const ::testing::TestParamInfo<looks::Window>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace soccer
