// A friend who has neither a game nor a ladder on the pitch or the court (Tibbet lives in neither,
// his folder owns the building all the same): the game names him in its log instead of failing,
// the stage bar has no cells and opens its gift at once, and the gift ends the visit in the town
// as a finished game (which also lets the friends' needs run on again).
#include <filesystem>
#include <string>

#include "app/game.h"
#include "foundation/names.h"
#include "garage_entry.h"
#include "played_game.h"
#include "route_support.h"

namespace {

struct Stranger {
  const char* game;
  int building;
  const char* warning;
};

class SportsStranger : public routes::PlayedGame, public ::testing::WithParamInterface<Stranger> {
 protected:
  void TearDown() override {
    PlayedGame::TearDown();
    if (!dir.empty()) std::filesystem::remove_all(dir);
  }
  void Play(double seconds) {
    engine::PlaytestAnswer a = Keep(p->Wait(seconds));
    warnings.insert(warnings.end(), a.warnings.begin(), a.warnings.end());
  }
  bool Warned(const std::string& what) const {
    for (const auto& w : warnings)
      if (w.find(what) != std::string::npos) return true;
    return false;
  }

  std::filesystem::path dir;
  std::vector<std::string> warnings;
};

TEST_P(SportsStranger, IsNamedInTheLogAndTheGiftOpensAtOnceAndLeadsHome) {
  const Stranger& c = GetParam();
  // The court's figure maker says so as an error of its own.
  expectedErrors = {"Character for blueprint wasnt found (Tibbet, Basketball)"};
  dir = routes::Fresh(std::string("sports-stranger-") + c.game);
  routes::OwnBuildingAndFriend(dir, c.building, static_cast<int>(foundation::CharactersName::Tibbet), 30);
  engine::RunOptions o = routes::Options(dir);
  o.scene = c.game;
  o.character = "Tibbet";
  p = std::make_unique<engine::Playtest>(o, app::Game());
  ASSERT_TRUE(p->ok()) << p->error();
  for (int i = 0; i < 30 && scene != "TownScene"; ++i) Play(0.5);
  EXPECT_TRUE(Warned(c.warning)) << "the log names the friend without a game here";
  EXPECT_EQ(scene, "TownScene") << "the gift, opened at once, ends the visit";
  EXPECT_TRUE(Logged(std::string(R"("name":"game_started","parameter":")") + c.game + R"(","value":"Tibbet")"));
  EXPECT_TRUE(Logged(std::string(R"("name":"game_completed","parameter":")") + c.game + R"(","value":"Tibbet")"));
}

INSTANTIATE_TEST_SUITE_P(Games, SportsStranger,
                         ::testing::Values(Stranger{"Soccer", 9, "Tibbet has no soccer gameplay"},
                                           Stranger{"Basketball", 4, "Tibbet has no view on the basketball court"}),
                         [](const ::testing::TestParamInfo<Stranger>& info) { return std::string(info.param.game); });

}  // namespace
