// The score banner: the playing friend's target shown and followed on the game's score, the saved
// target moved a step once reached, the banner hidden without a target or a score, and shown again
// when the score only comes alive as the scene starts.
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "../../economy/economy_fixture.h"
#include "engine/core/log.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_builders.h"
#include "foundation/save/score_manager.h"
#include "minigames/framework/achievements/achievements_banner.h"
#include "minigames/framework/achievements/achievements_controller.h"

namespace minigames {
namespace {

using foundation::BuildingName;
using foundation::CharactersName;

// A game's score that may come alive only when the scene starts.
class Score : public engine::Component, public IScorable {
 public:
  explicit Score(bool activeAtStartOnly) : late(activeAtStartOnly) {}
  engine::Event<int, OnComplete>& OnScoreValueChanged() override { return changed; }
  bool IsActive() const override { return live; }
  void Tell(int score) {
    changed(score, [this](bool reached) { answers.push_back(reached); });
  }
  std::vector<bool> answers;

 private:
  void OnCreated() override { live = !late; }
  void OnSceneStart() override { live = true; }
  engine::Event<int, OnComplete> changed;
  bool late;
  bool live = false;
};

class AchievementsControllerTest : public economy::testing::EconomyTest {
 protected:
  /// A banner for this friend in this building, with a score when asked for.
  void Play(BuildingName building, CharactersName character, bool withScore, bool scoreAtStartOnly = false) {
    build = [=, this](engine::Scene& s) {
      if (withScore) score = &s.Create("Game").Add<Score>(scoreAtStartOnly);
      engine::Canvas& canvas = engine::MakeCanvas(s, "HUD");
      banner = &MakeAchievementsBanner(canvas.object(), true);
    };
    // The game being played is the one saved before the scene loads.
    save().userData.gameData.gameBuilding = building;
    save().userData.gameData.gameCharacter = character;
    Start();
  }
  /// Draws the banner at each window size to banner_*.png in the build folder, and checks that it
  /// lies wholly on the screen.
  void Shoot(const std::string& what) {
    auto* render = engine->system<engine::RenderSystem>();
    const auto* rect = banner->object().Get<engine::RectTransform>();
    for (auto [name, w, h] : {std::tuple{"1280x720", 1280, 720}, std::tuple{"2520x1080", 2520, 1080}}) {
      render->Resize({w, h});
      Run(engine::kTickSeconds);
      ASSERT_TRUE(render->Screenshot(std::filesystem::path(PUDDLEWICK_BUILD_DIR) / ("banner_" + what + "_" + name + ".png")));
      auto corners = rect->WorldCorners();
      glm::vec2 screen = engine::Screen::size();
      EXPECT_GE(corners[0].x, 0) << what << " " << name;
      EXPECT_LE(corners[2].x, screen.x) << what << " " << name;
      EXPECT_LE(corners[2].y, screen.y) << what << " " << name;
    }
    render->Resize({1280, 720});
  }
  const ProgressAchievement& progress() { return banner->parts().progressAchievement; }
  engine::CanvasGroup& group() { return *banner->parts().canvasGroup; }
  bool shown() { return group().alpha() == 1.0f && group().interactable() && group().blocksRaycasts(); }
  bool hidden() { return group().alpha() == 0.0f && !group().interactable() && !group().blocksRaycasts(); }
  int NextTarget() { return Service<foundation::ScoreManager>().GetNextScore(BuildingName::Soccer, CharactersName::Torvik); }

  engine::Ref<Score> score;
  engine::Ref<AchievementsController> banner;
};

TEST_F(AchievementsControllerTest, TheTargetIsDoneWhenTheScoreReachesItAndTheSavedTargetMovesASecondLater) {
  Play(BuildingName::Soccer, CharactersName::Torvik, true);
  ASSERT_TRUE(banner->initilized());
  EXPECT_TRUE(shown());
  EXPECT_EQ(banner->target(), 5);
  EXPECT_EQ(progress().ProgressText()->text(), "5");
  EXPECT_EQ(progress().icon->spriteName(),
            Service<foundation::ScoreManager>().GetCharacterScoreIcon(BuildingName::Soccer, CharactersName::Torvik));
  Shoot("not_done");

  for (int s = 1; s <= 4; ++s) score->Tell(s);
  Run(1.2);
  EXPECT_FALSE(banner->ProgressAchievementComplete());
  EXPECT_TRUE(score->answers.empty()) << "no answer below the target";

  score->Tell(5);
  EXPECT_TRUE(banner->ProgressAchievementComplete());
  EXPECT_TRUE(progress().done->activeSelf());
  EXPECT_TRUE(progress().rainParticles->activeSelf());
  EXPECT_FALSE(progress().ProgressText()->object().activeSelf());
  Run(0.9);
  EXPECT_TRUE(score->answers.empty()) << "the answer waits a second";
  EXPECT_EQ(NextTarget(), 5);
  Run(0.2);
  EXPECT_EQ(score->answers, (std::vector<bool>{true}));
  EXPECT_EQ(NextTarget(), 10);
  banner->CompleteAgentAchievement();
  Shoot("done");
  banner->parts().agentAchievement.done->SetActive(false);

  // Kept as the game has it: every later score at or above the target moves it again.
  score->Tell(6);
  Run(1.1);
  EXPECT_EQ(NextTarget(), 15);
  EXPECT_FALSE(banner->parts().agentAchievement.done->activeSelf()) << "the agent's mark is its own";
}

TEST_F(AchievementsControllerTest, TheAgentsMarkIsDoneWithoutTouchingTheTarget) {
  Play(BuildingName::Soccer, CharactersName::Torvik, true);
  banner->CompleteAgentAchievement();
  EXPECT_TRUE(banner->parts().agentAchievement.done->activeSelf());
  EXPECT_TRUE(banner->parts().agentAchievement.rainParticles->activeSelf());
  EXPECT_FALSE(banner->ProgressAchievementComplete());
  EXPECT_EQ(banner->target(), 5);
}

TEST_F(AchievementsControllerTest, WithoutATargetOrAScoreTheBannerIsHidden) {
  struct Case {
    const char* name;
    BuildingName building;
    bool withScore;
    bool logsMissingScore;
  };
  for (const Case& c : {Case{"no score table for the pair", BuildingName::FerrisWheel, true, false},
                        Case{"no score to follow", BuildingName::Soccer, false, true}}) {
    Play(c.building, CharactersName::Torvik, c.withScore);
    EXPECT_FALSE(banner->initilized()) << c.name;
    EXPECT_TRUE(hidden()) << c.name;
    EXPECT_EQ(banner->target(), 0) << c.name;
    std::vector<std::string> errors = engine::log::TakeErrors();
    bool logged = !errors.empty() && errors.front() == AchievementsController::kNoScoreSource;
    EXPECT_EQ(logged, c.logsMissingScore) << c.name;
    TearDown();
    SetUp();
  }
}

TEST_F(AchievementsControllerTest, AScoreThatComesAliveAtTheSceneStartShowsTheBannerAgainAndTakesTouches) {
  Play(BuildingName::Soccer, CharactersName::Torvik, true, true);
  EXPECT_EQ(engine::log::TakeErrors(), (std::vector<std::string>{AchievementsController::kNoScoreSource}))
      << "the first try, at creation, finds no live score";
  ASSERT_TRUE(banner->initilized());
  EXPECT_TRUE(shown());
  score->Tell(5);
  Run(1.1);
  EXPECT_EQ(score->answers, (std::vector<bool>{true}));
  EXPECT_EQ(NextTarget(), 10);
}

}  // namespace
}  // namespace minigames
