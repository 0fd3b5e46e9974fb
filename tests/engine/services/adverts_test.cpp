/*
 * Drives the local adverts through engine ticks and checks what they announce, in which order and
 * for how long. Loads and opened cards take effect on a later tick, so the tests make a call,
 * tick, then look at the state. Rewarded events go as words into one list, which lets a test
 * compare a whole run at once. Card lengths are measured in unscaled game time, counted from the
 * moment of opening.
 */
#include "engine/services/adverts.h"

#include <gtest/gtest.h>

#include "../storage/temp_folder.h"
#include "engine/core/log.h"
#include "engine/services/services_system.h"

namespace engine {
namespace {

// The members are built from top to bottom, and each needs the ones above it: the services use the
// folder and the engine, and the adverts belong to the services. The constructor's body runs after
// all of them, so its handlers can already write to the list.
struct AdvertsTest : ::testing::Test {
  AdvertsTest() {
    log::TakeErrors();
    ads.OnRewardedLoaded.Add([this] { heard.push_back("loaded"); });
    ads.OnRewardedFailedToLoad.Add([this](const std::string&) { heard.push_back("failed to load"); });
    ads.OnRewardedOpened.Add([this] { heard.push_back(Stamp("opened")); });
    ads.OnRewarded.Add([this](const AdReward& r) { heard.push_back(Stamp(fmt::format("{} {}", r.amount, r.type))); });
    ads.OnRewardedClosed.Add([this] { heard.push_back(Stamp("closed")); });
    ads.OnRewardedFailedToShow.Add([this](const std::string&) { heard.push_back("failed to show"); });
  }
  std::string Stamp(const std::string& what) {
    // Only the opening sets the reference time. The other events pass through unchanged.
    if (what == "opened") openedAt = engine.unscaledGameTime();
    return what;
  }
  /// Ticks until the card closes (at most `limit` seconds); the seconds it stayed open.
  double RunUntilClosed(double limit = 10) {
    // At 60 ticks a second the default limit allows 600 ticks, so a card that never closes ends
    // the loop instead of hanging the test. With no card showing it doesn't tick at all.
    for (int i = 0; i < limit * 60 && ads.showing() != AdCard::None; ++i) engine.Tick();
    return engine.unscaledGameTime() - openedAt;
  }

  testing::TempFolder dir;
  Engine engine;
  ServicesSystem& services = engine.AddSystem<ServicesSystem>(ServicesSettings{dir.path(), "id", 1024, 2.625f});
  LocalAdverts& ads = services.adverts();
  std::vector<std::string> heard;
  double openedAt = 0;
};

TEST_F(AdvertsTest, RewardedCardRewardsAfterThreeSecondsOfGameTimeThenCloses) {
  ads.SetReward({"stars", 3});
  ads.LoadRewarded();
  engine.Tick();
  ASSERT_TRUE(ads.rewardedReady());

  ads.ShowRewarded();
  EXPECT_EQ(ads.showing(), AdCard::None);  // it opens on the next tick
  engine.Tick();
  EXPECT_EQ(ads.showing(), AdCard::Rewarded);
  EXPECT_FALSE(ads.rewardedReady());  // a shown video is used up

  // The card opened on the tick before, so 179 more leave it one short of the 180 that make three
  // seconds: still open, nothing rewarded yet.
  engine.RunTicks(179);
  EXPECT_EQ(heard.back(), "opened");
  EXPECT_NEAR(ads.cardProgress(), 179.0 / 180.0, 1e-3);
  double open = RunUntilClosed();
  EXPECT_NEAR(open, 3.0, 1.5 / 60);
  EXPECT_EQ(heard, (std::vector<std::string>{"loaded", "opened", "3 stars", "closed"}));
  EXPECT_TRUE(log::TakeErrors().empty());
}

TEST_F(AdvertsTest, CardsRunOnWhileTheGameIsStoppedByTheTimeScale) {
  ads.LoadInterstitial();
  engine.Tick();
  ads.ShowInterstitial();
  engine.Tick();
  // The fixture listens to rewarded cards only, so the interstitial's opening time is noted by
  // hand.
  openedAt = engine.unscaledGameTime();
  ASSERT_EQ(ads.showing(), AdCard::Interstitial);
  // If the card counted scaled time it would stand still from here, and the loop would run out
  // with the card still showing.
  engine.SetTimeScale(0.0f);
  EXPECT_NEAR(RunUntilClosed(), LocalAdverts::kInterstitialSeconds, 1.5 / 60);
  EXPECT_EQ(ads.showing(), AdCard::None);
}

TEST_F(AdvertsTest, FailingAdvertsNeitherShowNorReward) {
  ads.SetFailing(true);
  ads.LoadRewarded();
  engine.Tick();
  EXPECT_FALSE(ads.rewardedReady());

  // Loaded while working, then the show fails; and a show with nothing loaded fails too.
  ads.SetFailing(false);
  ads.LoadRewarded();
  engine.Tick();
  ads.SetFailing(true);
  ads.ShowRewarded();
  // Five seconds are longer than a rewarded card runs, so one opened by mistake would have left
  // its events in the list.
  engine.RunTicks(5 * 60);
  ads.SetFailing(false);
  // The failed show did not use up the loaded video, so the first call opens it without a new
  // load. The second finds nothing left and fails, after the opening in the list.
  ads.ShowRewarded();
  ads.ShowRewarded();
  engine.Tick();
  engine.RunTicks(5 * 60);
  EXPECT_EQ(heard, (std::vector<std::string>{"failed to load", "loaded", "failed to show", "opened", "failed to show",
                                             "1 coins", "closed"}));
  EXPECT_EQ(ads.showing(), AdCard::None);
}

TEST_F(AdvertsTest, BannerShowsOnceLoadedWhereAndAsTallAsAsked) {
  ads.ShowBanner(BannerAnchor::Top);
  EXPECT_FALSE(ads.banner().visible);
  engine.Tick();
  EXPECT_TRUE(ads.banner().visible);
  EXPECT_EQ(ads.banner().anchor, BannerAnchor::Top);
  EXPECT_EQ(ads.banner().heightPixels, 131);  // 50 units at 2.625 pixels a unit
  EXPECT_FLOAT_EQ(ads.banner().pixelScale, 2.625f);

  ads.ShowBanner(12.0f, 40.0f);  // loaded already: moves at once
  EXPECT_EQ(ads.banner().anchor, BannerAnchor::Custom);
  EXPECT_FLOAT_EQ(ads.banner().y, 40.0f);
  ads.HideBanner();
  EXPECT_FALSE(ads.banner().visible);

  // Hidden before its load answers, it stays hidden; a failed load says why.
  LocalAdverts other(services, 1.0f);
  other.ShowBanner(BannerAnchor::Bottom);
  other.HideBanner();
  // Hiding withdraws the wish to show, not the load itself, which still lands on this tick.
  engine.Tick();
  EXPECT_TRUE(other.banner().loaded);
  EXPECT_FALSE(other.banner().visible);
  EXPECT_EQ(other.banner().heightPixels, 50);

  LocalAdverts failing(services, 1.0f);
  std::string why;
  failing.OnBannerFailed.Add([&](const std::string& reason) { why = reason; });
  failing.SetFailing(true);
  failing.ShowBanner(BannerAnchor::Bottom);
  engine.Tick();
  EXPECT_FALSE(failing.banner().visible);
  EXPECT_FALSE(why.empty());
}

TEST_F(AdvertsTest, ABannerLoadsHiddenAndADestroyedOneIsAskedForAfresh) {
  int loads = 0;
  ads.OnBannerLoaded.Add([&] { ++loads; });
  ads.LoadBanner(BannerAnchor::Top);
  engine.Tick();
  EXPECT_TRUE(ads.banner().loaded);
  EXPECT_FALSE(ads.banner().visible);
  ads.ShowBanner(BannerAnchor::Top);
  EXPECT_TRUE(ads.banner().visible);  // loaded already: shows at once
  EXPECT_EQ(loads, 1);

  // Destroying drops the loaded banner as well, so the next show has to wait a tick for a second
  // load, unlike the show after a mere load above.
  ads.DestroyBanner();
  EXPECT_FALSE(ads.banner().loaded);
  EXPECT_FALSE(ads.banner().visible);
  ads.ShowBanner(5.0f, 6.0f);
  EXPECT_FALSE(ads.banner().visible);
  engine.Tick();
  EXPECT_TRUE(ads.banner().visible);
  EXPECT_EQ(loads, 2);

  // A load destroyed before it answers never lands.
  ads.DestroyBanner();
  ads.ShowBanner(BannerAnchor::Bottom);
  ads.DestroyBanner();
  engine.RunTicks(3);
  EXPECT_FALSE(ads.banner().loaded);
  EXPECT_EQ(loads, 2);
}

}  // namespace
}  // namespace engine
