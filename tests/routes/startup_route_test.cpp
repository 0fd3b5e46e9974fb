// The child taps the icon: the logo plays whole, a bar fills, and the game opens where the
// child's progress and the stored configuration say.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/game.h"
#include "engine/runtime/playtest.h"
#include "engine/storage/prefs.h"
#include "route_support.h"

namespace {

using routes::Fresh;

/// Plays on in steps until the scene is no longer `scene` (or `limit` seconds pass); every engine
/// error met on the way is added to `errors`. Returns the seconds played.
double PlayWhile(engine::Playtest& p, const std::string& scene, double limit, std::vector<std::string>& errors) {
  double played = 0.0;
  for (;;) {
    auto answer = p.Wait(0.25);
    played += 0.25;
    errors.insert(errors.end(), answer.errors.begin(), answer.errors.end());
    if (answer.scene != scene || played >= limit) return played;
  }
}

TEST(StartupRoute, AFreshFolderGoesFromTheLogoThroughTheBarToTheApartment) {
  auto dir = Fresh("startup-fresh");
  engine::Playtest p(routes::Options(dir), app::Game());
  ASSERT_TRUE(p.ok()) << p.error();
  std::vector<std::string> errors;
  auto first = p.Wait(0.25);
  errors = first.errors;
  EXPECT_EQ(first.scene, "SplashScene");
  // The logo takes about nine and a half seconds; the bar at least one more.
  double splash = PlayWhile(p, "SplashScene", 30.0, errors);
  EXPECT_GE(splash, 10.0) << "the logo plays whole before the bar lets the scene in";
  EXPECT_LE(splash, 14.0);
  auto after = p.Wait(0.5);
  EXPECT_EQ(after.scene, "ApartmentScene");
  auto last = p.Quit();
  errors.insert(errors.end(), last.errors.begin(), last.errors.end());
  for (const auto& e : errors) ADD_FAILURE() << e;
}

TEST(StartupRoute, AStoredFirstSceneIsOpenedOnlyOnceTheChildOwnsAFriend) {
  for (int owned : {0, 1}) {
    auto dir = Fresh("startup-configured-" + std::to_string(owned));
    {
      engine::PreferenceStore prefs(dir);
      prefs.SetString("game_config", R"({"FirstScene":"TownScene"})");
      if (owned) prefs.SetInt("rc_characters_count", owned);
      prefs.Save();
    }
    engine::Playtest p(routes::Options(dir), app::Game());
    ASSERT_TRUE(p.ok()) << p.error();
    std::vector<std::string> errors;
    p.Wait(0.25);
    PlayWhile(p, "SplashScene", 30.0, errors);
    auto after = p.Wait(0.5);
    EXPECT_EQ(after.scene, owned ? "TownScene" : "ApartmentScene");
    auto last = p.Quit();
    errors.insert(errors.end(), last.errors.begin(), last.errors.end());
    for (const auto& e : errors) ADD_FAILURE() << e;
  }
}

}  // namespace
