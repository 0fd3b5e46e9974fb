// The kit's small pieces: the scene's wiring, the row of lives, the scene tap, stages and the
// shot rewards.
#include <any>
#include <optional>
#include <vector>

#include "characters/views/character_blueprint.h"
#include "engine/ui/image.h"
#include "mini_game_fixture.h"
#include "minigames/framework/farmer.h"
#include "minigames/framework/hearts_system.h"
#include "minigames/framework/reward_scriptable_installer.h"
#include "minigames/framework/state.h"

namespace minigames {
namespace {

// Checks small framework pieces one at a time on a mini-game scene that SetUp has already started,
// so a test body can use the probe, canvas and stage button at once. Some tests read what the
// scene wired into the probe, while others add a hearts row or a stage themselves and drive it by
// direct calls. The shot table at the end is a pure lookup, so its test is a plain TEST without
// this fixture.
class SmallPiecesTest : public testing::MiniGameTest {
 protected:
  void SetUp() override {
    MiniGameTest::SetUp();
    Start();
  }
};

TEST_F(SmallPiecesTest, TheScenesOwnTapDetectorAndCoinCounterAreHandedToItsComponents) {
  EXPECT_EQ(probe->coinFrame.get(), coinFrame);
  EXPECT_EQ(probe->inputController.get(), engine->activeScene().FindObjectOfType<InputController>(true));
}

TEST_F(SmallPiecesTest, EachMissEmptiesTheLeftmostHeartAndTheLastEndsTheGame) {
  HeartsSystem& hearts = MakeHeartsSystem(canvas->object(), 3);
  int lost = 0;
  hearts.LoseGame.Add([&] { ++lost; });
  hearts.Show();
  std::vector<bool> answers;
  // With three lives, misses one and two answer false and the third answers true and raises
  // LoseGame. The fourth answers true again but raises nothing, so lost stays 1 and the count
  // stays at 0 instead of going negative.
  for (int miss = 0; miss < 4; ++miss) answers.push_back(hearts.LoseHeart());
  EXPECT_EQ(answers, (std::vector<bool>{false, false, true, true}));
  EXPECT_EQ(lost, 1);
  EXPECT_EQ(hearts.Hearts(), 0);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(hearts.heart(i)->spriteName(), "ui/icon_heart_empty") << i;

  hearts.Show();
  EXPECT_EQ(hearts.Hearts(), 3);
  EXPECT_EQ(hearts.heart(0)->spriteName(), "ui/icon_heart_empty") << "the lives come back, the pictures do not";
  EXPECT_FALSE(hearts.LoseHeart());
  EXPECT_EQ(hearts.Hearts(), 2);
}

TEST_F(SmallPiecesTest, ATapOnTheSceneIsHeardButATapOnTheInterfaceIsNot) {
  int taps = 0;
  probe->inputController->OnClick.Add([&] { ++taps; });
  Tap(*stageButton);
  EXPECT_EQ(taps, 0);
  TapAt({640.0f, 700.0f});
  EXPECT_EQ(taps, 1);
}

struct Sowing : State {
  using State::Init;
  // Counts calls to the one-argument form only. The using line above keeps the three-argument form
  // visible, which this override would otherwise hide.
  void Init(StateSwitcher& s) override {
    ++initialised;
    State::Init(s);
  }
  void StartState(std::any) override {}
  int initialised = 0;
};

struct Field : StateSwitcher {
  void SwitchStateOfType(const std::type_info&, std::any) override {}
};

TEST_F(SmallPiecesTest, AStageGivenTheFarmerKeepsItsMachineWithoutBeingToldSoSeparately) {
  engine::Object& o = engine->activeScene().Create("Stage");
  Sowing& stage = o.Add<Sowing>();
  Farmer& farmer = o.Add<Farmer>();
  characters::CharacterBlueprint& friendView = o.Add<characters::CharacterBlueprint>();
  Field field;
  // This form stores the machine without passing through the override, which is why the counter
  // below is still 0.
  stage.Init(field, friendView, farmer);
  EXPECT_EQ(stage.stateSwitcher(), &field);
  EXPECT_EQ(stage.farmWorker(), &farmer);
  EXPECT_EQ(stage.initialised, 0);
}

TEST(ShotRewardsTest, TheNextShotPaysTheRowOfTheShotsSoFarAndAMissingRowPaysNothing) {
  // Shots 1 has two rows, 2 coins and 9 coins; the first one wins, so it pays 2. Shots 2 has no
  // row and gives nullopt, which is distinct from a reward of 0.
  std::vector<Reward> table{{0, 1}, {1, 2}, {1, 9}, {3, 5}};
  struct Case {
    int shots;
    std::optional<int> coins;
  };
  for (Case c : {Case{0, 1}, Case{1, 2}, Case{2, std::nullopt}, Case{3, 5}, Case{-1, std::nullopt}})
    EXPECT_EQ(CoinsForShot(table, c.shots), c.coins) << c.shots;
}

}  // namespace
}  // namespace minigames
