/*
 * Checks when the advert wrapper lets a banner, an interstitial or a rewarded video through to the
 * platform. The wrapper is reached through AdWrapper::Instance(), and the first one made stays in
 * charge when later scenes bring their own. Tests start a scene holding a wrapper, let simulated
 * time pass and ask the local platform what is on screen. Spacing runs on that time, so the length
 * of each Run is part of what is tested.
 */
#include "foundation/services/ad_wrapper.h"

#include <gtest/gtest.h>

#include <vector>

#include "../support/foundation_fixture.h"
#include "engine/services/adverts.h"
#include "engine/services/remote_config.h"

namespace foundation {
namespace {

struct AdWrapperTest : testing::FoundationTest {
  void StartWith(AdWrapper::Settings settings = {}) {
    Scene("Splash", [this, settings](engine::Scene& s) { made.push_back(&s.Create("Ads").Add<AdWrapper>(settings)); });
    // The second scene brings a wrapper with default settings, made when that scene is opened. In
    // the list made, index 0 is then the Splash wrapper and index 1 the Menu one.
    Scene("Menu", [this](engine::Scene& s) { made.push_back(&s.Create("Ads").Add<AdWrapper>()); });
    Start("Splash");
    Run(0.1);
  }
  engine::LocalAdverts& platform() { return services->adverts(); }
  /// Asks for an interstitial; if one opens, lets it run until it closes.
  bool Shown() {
    // The answer is taken before the advert is left to close. Closing it inside the helper means
    // the next wait counts from a closed advert, and a refused request costs just 0.05 seconds.
    AdWrapper::Instance()->ShowInterstitial();
    Run(0.05);
    bool open = platform().showing() == engine::AdCard::Interstitial;
    if (open) Run(engine::LocalAdverts::kInterstitialSeconds + 0.1);
    return open;
  }
  std::vector<engine::Ref<AdWrapper>> made;
};

TEST_F(AdWrapperTest, InterstitialsAreSpacedAndLimitedPerRun) {
  struct Step {
    double wait;  // seconds before asking
    bool shown;
  };
  struct Case {
    const char* what;
    AdWrapper::Settings settings;
    std::vector<Step> steps;
  };
  // Takes the values in the order first wait, spacing, limit, which differs from the order of the
  // settings. A limit of -1 sets no limit.
  auto capping = [](int64_t first, int64_t between, int64_t most) {
    return AdWrapper::Settings{.interstitialAdsCapping = between, .firstInterstitialAdsCapping = first,
                               .interstitialAdsMaxCount = most};
  };
  // Waits add up over refused requests. In the second case 20 seconds are too few for a first wait
  // of 30, and 11 more pass it; after the close 4 seconds are short of 5, and 1.5 more are enough.
  // A limit of n allows n + 1 interstitials, and waiting 60 seconds does not renew it.
  const std::vector<Case> cases = {
      {"the defaults: 15 s from the start, then 15 s from each close", {}, {{10, false}, {10, true}, {14, false}, {2, true}}},
      {"a first wait longer than the spacing", capping(30, 5, -1), {{20, false}, {11, true}, {4, false}, {1.5, true}}},
      {"a limit of 2 lets three through", capping(0, 0, 2), {{0, true}, {0, true}, {0, true}, {0, false}, {60, false}}},
      {"a limit of 0 lets one through", capping(0, 0, 0), {{0, true}, {0, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    // The earlier wrappers went with the restart, so their entries must go too, or index 0 would
    // point at an old one.
    made.clear();
    StartWith(c.settings);
    for (const Step& step : c.steps) {
      Run(step.wait);
      EXPECT_EQ(Shown(), step.shown) << "after waiting " << step.wait << " s";
    }
  }
}

TEST_F(AdWrapperTest, TheRemoteConfigurationReplacesTheScenesSpacingWhereItKnowsAKey) {
  // Set before the scene starts, because the wrapper takes over the values then. The spacing has
  // no key here, so the scene's 7 stays.
  services->remoteConfig().SetDefaults({{"first_interstitial_ad_capping", int64_t{40}}, {"session_max_ads_count", int64_t{2}}});
  StartWith({.interstitialAdsCapping = 7, .firstInterstitialAdsCapping = 3, .interstitialAdsMaxCount = -1});
  const AdWrapper::Settings& read = AdWrapper::Instance()->capping();
  EXPECT_EQ(read.firstInterstitialAdsCapping, 40);
  EXPECT_EQ(read.interstitialAdsCapping, 7);
  EXPECT_EQ(read.interstitialAdsMaxCount, 2);
  Run(35);
  EXPECT_FALSE(Shown());
  // About 35 seconds were too few for the configured 40, though far more than the scene's own 3.
  // These 5 take the total just past 40.
  Run(5);
  EXPECT_TRUE(Shown());
}

TEST_F(AdWrapperTest, ALaterScenesWrapperGoesAndTheFirstOneCountsOn) {
  StartWith({.interstitialAdsCapping = 0, .firstInterstitialAdsCapping = 0, .interstitialAdsMaxCount = 1});
  ASSERT_TRUE(Shown());
  Open("Menu");
  Run(0.1);
  EXPECT_FALSE(made[1].alive());
  EXPECT_EQ(AdWrapper::Instance(), made[0].get());
  EXPECT_EQ(AdWrapper::Instance()->interstitialsShown(), 1);
  // Comes right after the earlier advert, so the first wrapper's spacing of 0 still rules, not the
  // 15 seconds of the Menu wrapper. The count went on as well: with a limit of 1 this second
  // advert is the last.
  EXPECT_TRUE(Shown());
  EXPECT_FALSE(Shown());
  EXPECT_TRUE(platform().interstitialReady());  // the duplicate took nothing with it
}

TEST_F(AdWrapperTest, SwitchesHoldBackBannerInterstitialAndVideoButHidingStillHides) {
  StartWith({.firstInterstitialAdsCapping = 0});
  EXPECT_TRUE(platform().banner().loaded);  // loaded at start, not shown
  EXPECT_FALSE(platform().banner().visible);
  AdWrapper& ads = *AdWrapper::Instance();
  ads.ShowBanner();
  EXPECT_TRUE(platform().banner().visible);
  EXPECT_EQ(ads.BannerHeight(), 50);

  ads.SetAdsEnabled(false);
  // Hiding must work with adverts switched off, or a banner already on screen could not be
  // removed.
  ads.HideBanner();
  EXPECT_FALSE(platform().banner().visible);
  ads.ShowBanner();
  EXPECT_FALSE(platform().banner().visible);
  EXPECT_FALSE(Shown());

  ads.SetVideosEnabled(false);
  EXPECT_FALSE(ads.HasRewardedVideo());
  int rewards = 0;
  // With videos off the call is dropped without running the callback. Time for a whole video
  // passes before the check, so a late reward would be noticed.
  ads.ShowRewardedVideo([&] { ++rewards; });
  Run(engine::LocalAdverts::kRewardedSeconds + 0.2);
  EXPECT_EQ(rewards, 0);

  ads.SetVideosEnabled(true);
  ASSERT_TRUE(ads.HasRewardedVideo());
  ads.ShowRewardedVideo([&] { ++rewards; });
  Run(engine::LocalAdverts::kRewardedSeconds + 0.2);
  EXPECT_EQ(rewards, 1);
  EXPECT_TRUE(ads.HasRewardedVideo());  // the next one loaded after the close
}

TEST_F(AdWrapperTest, NothingLoadedMeansALoadAndNoShow) {
  // Makes the loads at the start fail, then lets later ones succeed, so the wrapper begins with
  // nothing to show.
  platform().SetFailing(true);
  StartWith({.firstInterstitialAdsCapping = 0});
  platform().SetFailing(false);
  AdWrapper& ads = *AdWrapper::Instance();
  // The first request finds nothing and starts a load, which finishes within the helper's short
  // run. The second shows it at once: a request that showed nothing does not start the spacing.
  EXPECT_FALSE(Shown());
  EXPECT_TRUE(Shown());

  int rewards = 0;
  ads.ShowRewardedVideo([&] { ++rewards; });  // none loaded: nothing happens, ever
  Run(engine::LocalAdverts::kRewardedSeconds + 0.2);
  EXPECT_EQ(rewards, 0);
  // The question itself starts the load, so the first answer is no and the next one, after 0.1
  // seconds, is yes. The dropped ShowRewardedVideo above had not started any.
  EXPECT_FALSE(ads.HasRewardedVideo());
  Run(0.1);
  EXPECT_TRUE(ads.HasRewardedVideo());
}

}  // namespace
}  // namespace foundation
