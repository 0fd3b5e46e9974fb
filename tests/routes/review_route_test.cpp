// The grown-up is asked to rate the game only once the family has come back often enough: the
// launches are counted across runs and the count starts again once the store has been asked.
#include <gtest/gtest.h>

#include <string>

#include "app/game.h"
#include "engine/runtime/playtest.h"
#include "engine/services/review_prompt.h"
#include "engine/services/services_system.h"
#include "engine/storage/prefs.h"
#include "route_support.h"

namespace {

// Launches already counted before this run → whether this run's apartment asks for a review.
struct Case {
  int launchesBefore;
  bool asked;
};

TEST(ReviewRoute, TheApartmentAsksForAReviewOnceEnoughLaunchesAreCounted) {
  for (Case c : {Case{0, false}, Case{1, false}, Case{2, true}, Case{7, true}}) {
    auto dir = routes::Fresh("review-" + std::to_string(c.launchesBefore));
    {
      engine::PreferenceStore prefs(dir);
      if (c.launchesBefore) prefs.SetInt("launch_count", c.launchesBefore);
      prefs.Save();
    }
    int asked = 0;
    {
      engine::Playtest p(routes::Options(dir), app::Game());
      ASSERT_TRUE(p.ok()) << p.error();
      std::string scene;
      for (double t = 0; t < 30.0 && scene != "ApartmentScene"; t += 0.5) scene = p.Wait(0.5).scene;
      ASSERT_EQ(scene, "ApartmentScene");
      p.Wait(3.0);
      asked = p.game().engine().system<engine::ServicesSystem>()->review().requests();
      p.Quit();
    }
    EXPECT_EQ(asked > 0, c.asked) << c.launchesBefore << " launches before";
    engine::PreferenceStore prefs(dir);
    EXPECT_EQ(prefs.GetInt("launch_count"), c.asked ? 0 : c.launchesBefore + 1) << c.launchesBefore << " launches before";
  }
}

}  // namespace
