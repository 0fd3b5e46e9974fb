#include "foundation/services/in_app_review.h"

#include <gtest/gtest.h>

#include <vector>

#include "../support/foundation_fixture.h"
#include "engine/services/review_prompt.h"

namespace foundation {
namespace {

struct InAppReviewTest : testing::FoundationTest {
  InAppReviewTest() { AddScenes(); }
  // Every scene brings a prompt, as the town and the apartment do.
  void AddScenes() {
    for (const char* name : {"A", "B", "C"}) {
      Scene(name, [this](engine::Scene& s) { made.push_back(&s.Create("Review").Add<InAppReview>()); });
    }
  }
  int requests() { return services->review().requests(); }
  std::vector<engine::Ref<InAppReview>> made;
};

TEST_F(InAppReviewTest, EveryPromptObjectCountsALaunchAndOnlyTheFirstSurvives) {
  Start("A");
  EXPECT_EQ(prefs().GetInt(InAppReview::kLaunchCountKey, -1), 1);
  Open("B");
  Run(0.1);
  EXPECT_EQ(prefs().GetInt(InAppReview::kLaunchCountKey), 2);
  EXPECT_TRUE(made[0].alive());
  EXPECT_FALSE(made[1].alive());
  ASSERT_EQ(InAppReview::Instance(), made[0].get());
  EXPECT_EQ(made[0]->object().scene().name(), "DontDestroyOnLoad");

  // The survivor keeps the count it read when it was made, so the prompt waits for the next run.
  InAppReview::Instance()->Show();
  Run(0.1);
  EXPECT_EQ(requests(), 0);

  // The third launch reaches the default threshold: the store is asked and counting starts over.
  Restart();
  AddScenes();
  Start("C");
  EXPECT_EQ(InAppReview::Instance()->launchCount(), 3);
  InAppReview::Instance()->Show();
  EXPECT_EQ(prefs().GetInt(InAppReview::kLaunchCountKey, -1), 0);
  Run(0.1);
  EXPECT_EQ(requests(), 1);
  InAppReview::Instance()->Show();
  Run(0.1);
  EXPECT_EQ(requests(), 1);
}

TEST_F(InAppReviewTest, EitherThresholdOpensTheReview) {
  struct Case {
    int storedLaunches;  // before this run
    std::vector<int> achievements;
    bool asks;
  };
  const Case cases[] = {
      {0, {}, false},     {0, {2, 3}, true}, {0, {4}, false},
      {1, {}, true},      {0, {1, 3}, false}, {5, {}, true},
  };
  for (const Case& c : cases) {
    prefs().SetInt(InAppReview::kLaunchCountKey, c.storedLaunches);
    auto& review = engine->persistentScene().Create("Prompt").Add<InAppReview>(InAppReview::Settings{5, 2});
    for (int w : c.achievements) review.ReportAchievement(w);
    int before = requests();
    review.Show();
    Run(0.1);
    EXPECT_EQ(requests() - before, c.asks ? 1 : 0) << c.storedLaunches << " launches stored";
    review.object().Destroy();
    Run(0.1);
  }
}

TEST_F(InAppReviewTest, AFailedRequestStillStartsTheCountsAgain) {
  services->review().SetFailing(true);
  prefs().SetInt(InAppReview::kLaunchCountKey, 7);
  Start("A");
  made[0]->ReportAchievement(9);
  made[0]->Show();
  Run(0.1);
  EXPECT_EQ(requests(), 1);
  EXPECT_EQ(made[0]->launchCount(), 0);
  EXPECT_EQ(made[0]->achievements(), 0);
  EXPECT_EQ(prefs().GetInt(InAppReview::kLaunchCountKey, -1), 0);
}

}  // namespace
}  // namespace foundation
