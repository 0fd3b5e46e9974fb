/*
 * Checks the advert service together with its veil, its rewards and its banner placement. The
 * service is built in the persistent scene and bound for the whole application, so components in
 * the game's scene receive it through Construct. Calls go from the service to the local platform,
 * which answers as simulated time runs, and its answers raise or lift the veil, give rewards and
 * start the next load. The on and off switches are kept in the preferences. The last tests cover
 * AdsBanner, which turns a marker on a canvas into a banner position.
 */
#include "foundation/services/ads_service.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/foundation_fixture.h"
#include "engine/core/log.h"
#include "engine/services/adverts.h"
#include "engine/ui/ui_builders.h"
#include "engine/ui/ui_system.h"
#include "foundation/services/ads_banner.h"

namespace foundation {
namespace {

// A panel that offers a video hears the reward only while it is on screen.
class RewardPanel : public engine::Component {
 public:
  // Must run before OnActivated, which already uses the service to subscribe.
  void Construct(AdsService& ads) { this->ads = ads; }
  int rewards = 0;

 private:
  void OnActivated() override { ads->OnGiveReward.Add(*this, &RewardPanel::Give); }
  // Has to name the same object and method as the Add above. A panel that stayed subscribed would
  // collect rewards while hidden.
  void OnDeactivated() override { ads->OnGiveReward.Remove(*this, &RewardPanel::Give); }
  void Give() { ++rewards; }
  engine::Ref<AdsService> ads;
};

struct AdsServiceTest : testing::FoundationTest {
  AdsServiceTest() {
    engine->AddSystem<engine::UiSystem>();
    engine->SetApplicationInstaller([this](engine::Container& app, engine::Scene& persistent) {
      ads = &MakeAdsService(persistent);
      // The veil belongs to what MakeAdsService builds, so it can be looked up only after that
      // call.
      veil = persistent.FindByName("Veil")->Get<engine::Image>();
      app.BindInstance<AdsService, AdsService>(*ads);
    });
  }
  /// Builds the scene and lets the platform start and load both full-screen adverts.
  void StartGame(engine::SceneBuilder build = [](engine::Scene&) {}) {
    Scene("Town", [build](engine::Scene& s) {
      s.Create("Installer").Add<NoBindings>();
      build(s);
    });
    Start("Town");
    // This short run lets the platform start and the first loads finish; most tests count on both
    // adverts being ready afterwards.
    Run(0.1);
  }
  // Reads the veil object's own switch, which is what the service turns on and off.
  bool dark() { return veil->object().activeSelf(); }
  engine::LocalAdverts& platform() { return services->adverts(); }

  struct NoBindings : engine::Installer {
    void InstallBindings(engine::Container&) override {}
  };

  engine::Ref<engine::Image> veil;
  engine::Ref<AdsService> ads;
};

TEST_F(AdsServiceTest, StartsThePlatformLoadsBothFullScreenAdvertsAndHidesTheVeil) {
  StartGame();
  EXPECT_TRUE(platform().initialised());
  EXPECT_TRUE(platform().interstitialReady());
  EXPECT_TRUE(platform().rewardedReady());
  EXPECT_FALSE(dark());
  EXPECT_EQ(ads->activeRewardedUnitId(), AdsService::kTestRewardedUnitId);
  EXPECT_TRUE(ads->HasRewardedVideo());
}

TEST_F(AdsServiceTest, TheRewardReachesOnlyThePanelsOnScreenAndAPerCallRewardOnlyItsCallback) {
  std::vector<engine::Ref<RewardPanel>> panels;
  StartGame([&](engine::Scene& s) {
    for (const char* name : {"Result", "Shop", "Wheel"}) panels.push_back(&s.Create(name).Add<RewardPanel>());
  });
  // Switching the panel off removes its subscription, so it must stay at 0 while the other two are
  // rewarded.
  panels[2]->object().SetActive(false);

  ASSERT_TRUE(ads->ShowRewardedAd());
  EXPECT_TRUE(dark());  // at once, before the video opens
  Run(engine::LocalAdverts::kRewardedSeconds + 0.1);
  EXPECT_EQ(panels[0]->rewards, 1);
  EXPECT_EQ(panels[1]->rewards, 1);
  EXPECT_EQ(panels[2]->rewards, 0);
  EXPECT_FALSE(dark());
  EXPECT_TRUE(ads->HasRewardedVideo());  // the next one loaded after the close

  int own = 0;
  ASSERT_TRUE(ads->ShowRewardedAd([&] { ++own; }));
  // Stops shortly before the video's end to see that the veil is still up. The next 0.4 seconds
  // carry it past the end.
  Run(engine::LocalAdverts::kRewardedSeconds - 0.2);
  EXPECT_TRUE(dark());
  Run(0.4);
  EXPECT_EQ(own, 1);
  // A reward with its own callback goes around the event, so the panels keep the count they had.
  EXPECT_EQ(panels[0]->rewards, 1);
  EXPECT_FALSE(dark());

  // The event form after a per-call one goes back to the panels.
  ASSERT_TRUE(ads->ShowRewardedAd());
  Run(engine::LocalAdverts::kRewardedSeconds + 0.1);
  EXPECT_EQ(own, 1);
  EXPECT_EQ(panels[0]->rewards, 2);
}

TEST_F(AdsServiceTest, SwitchesStopTheirAdvertsOnly) {
  struct Case {
    int ads;
    int videos;
    bool banner;
    bool interstitial;
    bool video;
  };
  const Case cases[] = {
      {1, 1, true, true, true},
      {0, 1, false, false, true},
      {1, 0, true, true, false},
      {2, 1, false, false, true},  // only 1 counts as on
  };
  StartGame();
  // The switches are written straight to the preferences while the game runs, so the service has
  // to look them up at each request. The ads switch covers banner and interstitial, the videos
  // switch just the rewarded video.
  for (const Case& c : cases) {
    prefs().SetInt(AdsService::kAdsEnabledKey, c.ads);
    prefs().SetInt(AdsService::kVideosEnabledKey, c.videos);
    ads->ShowBanner();
    ads->ShowInterstitialAd();
    Run(0.1);
    EXPECT_EQ(platform().banner().visible, c.banner) << c.ads << c.videos;
    EXPECT_EQ(platform().showing() == engine::AdCard::Interstitial, c.interstitial) << c.ads << c.videos;
    EXPECT_EQ(ads->HasRewardedVideo(), c.video) << c.ads << c.videos;
    ads->HideBanner();
    // Lets an open interstitial close and the next one load, so each case starts from the same
    // state.
    Run(engine::LocalAdverts::kInterstitialSeconds + 0.2);
  }
  ads->SetAdsEnabled(false);
  // The fallback of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(prefs().GetInt(AdsService::kAdsEnabledKey, -1), 0);
  // A switch never stored, or stored as something other than a whole number, is on.
  prefs().DeleteKey(AdsService::kAdsEnabledKey);
  EXPECT_TRUE(ads->AdsEnabled());
  prefs().SetString(AdsService::kAdsEnabledKey, "0");
  EXPECT_TRUE(ads->AdsEnabled());
}

TEST_F(AdsServiceTest, VideosSwitchedOffAreNeitherOfferedNorLoaded) {
  prefs().SetInt(AdsService::kVideosEnabledKey, 0);
  // Failing loads at the start leave no video ready. If one became ready later, it would have to
  // come from the questions asked below, which must not load while videos are off.
  platform().SetFailing(true);
  StartGame();
  platform().SetFailing(false);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(ads->HasRewardedVideo());
  Run(0.1);
  EXPECT_FALSE(platform().rewardedReady());

  // Switched on again, the first question starts a load and the next one after it says yes.
  ads->SetVideosEnabled(true);
  EXPECT_FALSE(ads->ShowRewardedAd());  // asking to show never loads
  Run(0.1);
  EXPECT_FALSE(platform().rewardedReady());
  // Says no but starts the load, so the answer is yes once 0.1 seconds have passed.
  EXPECT_FALSE(ads->HasRewardedVideo());
  Run(0.1);
  EXPECT_TRUE(ads->HasRewardedVideo());
}

TEST_F(AdsServiceTest, InterstitialsDarkenWhileOpenAndANewOneLoadsAfterTheClose) {
  StartGame();
  ads->ShowInterstitialAd();
  // An interstitial raises the veil when it opens, not when it is asked for. A rewarded video
  // raises it at the request.
  EXPECT_FALSE(dark());
  Run(0.05);
  EXPECT_TRUE(dark());
  Run(engine::LocalAdverts::kInterstitialSeconds);
  EXPECT_FALSE(dark());
  Run(0.1);
  EXPECT_TRUE(platform().interstitialReady());

  // Nothing loaded: asking loads one and shows nothing.
  ads->DestroyInterstitialAd();
  // With the loaded advert gone this request just starts a load. It is not remembered, so a second
  // request is needed to show the advert.
  ads->ShowInterstitialAd();
  Run(0.1);
  EXPECT_EQ(platform().showing(), engine::AdCard::None);
  ads->ShowInterstitialAd();
  Run(0.1);
  EXPECT_EQ(platform().showing(), engine::AdCard::Interstitial);
}

TEST_F(AdsServiceTest, AnAdvertThatFailsToShowLiftsTheVeil) {
  StartGame();
  // The adverts were loaded before this, so the video is accepted and the veil goes up, and the
  // failure comes at showing. Without an answer to that failure the screen would stay dark.
  platform().SetFailing(true);
  ASSERT_TRUE(ads->ShowRewardedAd([] { FAIL() << "no reward without a video"; }));
  EXPECT_TRUE(dark());
  Run(0.1);
  EXPECT_FALSE(dark());
  ads->ShowInterstitialAd();
  Run(0.1);
  EXPECT_FALSE(dark());
}

TEST_F(AdsServiceTest, ABannerIsAskedForOnlyWhenItsPlaceChanges) {
  platform().SetPixelScale(2.0f);
  StartGame();
  int loads = 0;
  // Counts loads from here on, which separates showing a banner again from asking the platform for
  // a new one.
  platform().OnBannerLoaded.Add([&] { ++loads; });
  EXPECT_EQ(ads->BannerHeight(), 0.0f);

  BannerRect place{.x = 101, .y = 41, .width = 640, .height = 100};
  ads->ShowBanner(place);
  Run(0.1);
  EXPECT_TRUE(ads->bannerLoaded());
  EXPECT_TRUE(platform().banner().visible);
  EXPECT_EQ(platform().banner().anchor, engine::BannerAnchor::Custom);
  // 101 / 2 = 50.5 becomes 50, and 41 / 2 = 20.5 becomes 20.
  EXPECT_EQ(platform().banner().x, 50.0f);  // halved to the platform's units, then cut to whole ones
  EXPECT_EQ(platform().banner().y, 20.0f);
  EXPECT_EQ(ads->BannerHeight(), 100.0f);  // 50 units at 2 pixels each

  ads->HideBanner();
  EXPECT_FALSE(platform().banner().visible);
  EXPECT_EQ(ads->BannerHeight(), 0.0f);
  ads->ShowBanner(place);
  EXPECT_TRUE(platform().banner().visible);  // the same place: the loaded banner shows at once
  Run(0.1);
  EXPECT_EQ(loads, 1);

  // The default rectangle stands for the bottom of the screen. It is a different place, so the
  // loaded banner is given up and a second load begins.
  ads->ShowBanner(BannerRect{});
  EXPECT_FALSE(ads->bannerLoaded());
  Run(0.1);
  EXPECT_EQ(loads, 2);
  EXPECT_EQ(platform().banner().anchor, engine::BannerAnchor::Bottom);

  // Hidden before it arrives, a banner stays hidden.
  ads->ShowBanner(place);
  // The load goes on after hiding and completes. The service has to remember that the banner is no
  // longer wanted when it arrives.
  ads->HideBanner();
  Run(0.1);
  EXPECT_TRUE(ads->bannerLoaded());
  EXPECT_FALSE(platform().banner().visible);
}

TEST_F(AdsServiceTest, TheBannerMarkerPlacesTheBannerASecondAfterTheSceneStarts) {
  engine::Ref<AdsBanner> banner;
  engine::Ref<engine::Image> marker;
  StartGame([&](engine::Scene& s) {
    engine::Canvas& hud = engine::MakeCanvas(s, "HUD");
    marker = &engine::MakeBox(hud.object(), engine::Color{1, 1, 1, 1}, {600, 80}, "BannerPlace");
    marker->rect().Place(engine::Anchor::TopLeft, {300, -20});
    banner = &s.Create("Banner").Add<AdsBanner>(AdsBanner::Settings{.bannerBounds = &marker->rect()});
  });
  // The marker just shows the place while the scene is laid out; its image is off once the scene
  // has started.
  EXPECT_FALSE(marker->enabled());
  // The canvas counts y upwards and the banner rectangle downwards from the top, so -20 becomes
  // 20.
  EXPECT_EQ(banner->ScreenRect(), (BannerRect{.x = 300, .y = 20, .width = 600, .height = 80}));
  marker->transform().SetLocalScale({0.5f, 2.0f, 1.0f});  // the pivot (top left) stays put
  // The rectangle is worked out anew at each call and includes the scale: 600 * 0.5 = 300 and 80 *
  // 2 = 160.
  EXPECT_EQ(banner->ScreenRect(), (BannerRect{.x = 300, .y = 20, .width = 300, .height = 160}));

  // StartGame has already run 0.1 seconds, so this makes 0.9, just short of the second. The next
  // 0.2 pass it.
  Run(0.8);
  EXPECT_FALSE(ads->IsBannerActive());
  Run(0.2);
  EXPECT_TRUE(ads->IsBannerActive());
  EXPECT_EQ(platform().banner().x, 300.0f);

  // Switching the marker's component off takes the banner down with it.
  banner->object().SetActive(false);
  EXPECT_FALSE(ads->IsBannerActive());
}

TEST_F(AdsServiceTest, LeavingTheScreenBeforeTheSecondIsUpShowsNoBanner) {
  engine::Ref<AdsBanner> banner;
  StartGame([&](engine::Scene& s) {
    engine::Canvas& hud = engine::MakeCanvas(s, "HUD");
    auto& marker = engine::MakeBox(hud.object(), engine::Color{1, 1, 1, 1}, {600, 80}, "BannerPlace");
    banner = &s.Create("Banner").Add<AdsBanner>(AdsBanner::Settings{.bannerBounds = &marker.rect()});
  });
  Run(0.5);
  // At about 0.6 seconds the wait is still running, and deactivation must end it. The full second
  // that follows would bring up the banner if it had not.
  banner->object().SetActive(false);
  Run(1.0);
  EXPECT_FALSE(ads->IsBannerActive());
  EXPECT_FALSE(platform().banner().visible);
}

}  // namespace
}  // namespace foundation
