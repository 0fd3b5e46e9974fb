/*
 * Keeps one wrapper across scenes and puts its own rules in front of the shared advert platform.
 * Creation settles which wrapper survives, connects it and starts the first loads; the scene's
 * start then replaces the limits with the configured ones. Show calls check the stored switch and
 * the platform before they touch the requests. A closed interstitial reports back through a
 * callback, which moves the count and the clock that the next one is judged by.
 */
#include "foundation/services/ad_wrapper.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/screen.h"
#include "engine/services/services_system.h"
#include "engine/storage/prefs.h"
#include "foundation/config/remote_config_wrapper.h"
#include "foundation/services/ads_service.h"

namespace foundation {

engine::Ref<AdWrapper> AdWrapper::instance;

void AdWrapper::OnCreated() {
  isfirstInterstitialShow_ = true;
  interstitialAdsCount_ = 0;
  // The clock starts here, so the first interstitial's wait runs from the wrapper's creation.
  lastInterstitialAdShowTime_ = engine::Time::time();
  activeBannerUnitId_ = settings.testMode ? AdsService::kTestBannerUnitId : settings.bannerAdUnitId;
  activeInterstitialUnitId_ = settings.testMode ? AdsService::kTestInterstitialUnitId : settings.interstitialAdUnitId;
  activeRewardedUnitId_ = settings.testMode ? AdsService::kTestRewardedUnitId : settings.rewardedVideoAdUnitId;

  // A later scene's wrapper goes before it asks for anything: the platform's banner and adverts
  // are shared, and its going must not take the surviving wrapper's with it.
  if (instance) {
    object().Destroy();
    return;
  }
  // Set before the platform is looked up, so a game without one still has a wrapper to call; its
  // show methods then do nothing.
  instance = this;
  object().MarkPersistent();

  auto* services = engine::Engine::Current().system<engine::ServicesSystem>();
  if (!services) {
    engine::log::Warning("adverts: the game has no advert platform; no advert will show");
    return;
  }
  adverts = &services->adverts();
  requests.Listen(*this, *adverts, {.interstitialGone = [this](bool watched) {
                    // An interstitial that went without being watched leaves the count, the clock
                    // and the first-show flag alone, so it uses up none of the limit and starts no
                    // new wait.
                    if (!watched) return;
                    ++interstitialAdsCount_;
                    lastInterstitialAdShowTime_ = engine::Time::time();
                    isfirstInterstitialShow_ = false;
                  }});
  requests.LoadRewarded();
  requests.LoadInterstitial();
  // Loaded now, shown only when a screen asks for it.
  requests.bannerLoaded = false;
  requests.bannerRequested = true;
  adverts->LoadBanner(settings.bannerPosition);
}

void AdWrapper::OnSceneStart() {
  // Only the surviving wrapper reads the configuration, and only once, so a repeated scene start
  // keeps the limits already in force.
  if (instance.get() != this || readConfiguration) return;
  readConfiguration = true;
  // The scene's values stand for any key the configuration does not know.
  settings.firstInterstitialAdsCapping =
      RemoteConfigWrapper::LongValue("first_interstitial_ad_capping", settings.firstInterstitialAdsCapping);
  settings.interstitialAdsCapping = RemoteConfigWrapper::LongValue("interstitial_ads_capping", settings.interstitialAdsCapping);
  settings.interstitialAdsMaxCount = RemoteConfigWrapper::LongValue("session_max_ads_count", settings.interstitialAdsMaxCount);
}

void AdWrapper::OnDestroyed() {
  // A duplicate never became the instance and never took hold of the platform, so its going skips
  // the clean-up and the survivor's banner stays up.
  if (instance.get() != this || !adverts) return;
  DestroyBanner();
  requests.DropInterstitial();
}

// Interstitials and their spacing.

void AdWrapper::ShowInterstitial() {
  if (!AdsEnabled() || !adverts) return;
  // Loading comes before the spacing test, so a call made too early still gets an advert on its
  // way. This call shows nothing either way; the caller has to ask again later.
  if (!requests.interstitialReady()) {
    if (!requests.interstitialLoading) requests.LoadInterstitial();
    return;
  }
  if (IsInterstitialAdsBlocked()) return;
  requests.ShowInterstitial();
}

bool AdWrapper::IsInterstitialAdsBlocked() const {
  // Greater than, not equal: a limit of N lets N + 1 through.
  bool capReached = settings.interstitialAdsMaxCount != -1 && interstitialAdsCount_ > settings.interstitialAdsMaxCount;
  double elapsed = TimeSinceLastInterstitialShow();
  // With a spacing of 15, a call 14.9 seconds after the last interstitial is blocked and one at 15
  // goes through. The first of the run is measured against its own limit.
  int64_t spacing = isfirstInterstitialShow_ ? settings.firstInterstitialAdsCapping : settings.interstitialAdsCapping;
  return capReached || elapsed < static_cast<double>(spacing);
}

double AdWrapper::TimeSinceLastInterstitialShow() const { return engine::Time::time() - lastInterstitialAdShowTime_; }

// Rewarded videos.

void AdWrapper::ShowRewardedVideo(OnRewardedVideoCompletionDelegate onCompletion) {
  if (!VideosEnabled() || !adverts) return;
  requests.ShowRewarded(std::move(onCompletion));
}

// The order matters: RewardedOrLoad may start a load, so it is reached only with videos switched
// on and a platform present.
bool AdWrapper::HasRewardedVideo() { return VideosEnabled() && adverts && requests.RewardedOrLoad(); }

// The banner.

void AdWrapper::ShowBanner() {
  if (!AdsEnabled() || !adverts) return;
  // Not loaded (or dropped for the newer service's banner): the platform loads it and shows it
  // on arrival.
  if (!requests.bannerLoaded || !adverts->banner().loaded) {
    requests.bannerLoaded = false;
    requests.bannerRequested = true;
  }
  adverts->ShowBanner(settings.bannerPosition);
}

void AdWrapper::HideBanner() {
  // The stored switch is not asked, so a banner already up can be hidden after adverts are turned
  // off.
  if (adverts) adverts->HideBanner();
}

void AdWrapper::DestroyBanner() {
  if (!adverts) return;
  adverts->HideBanner();
  adverts->DestroyBanner();
  // With both flags cleared, the next ShowBanner takes the path of a banner not yet loaded.
  requests.bannerLoaded = false;
  requests.bannerRequested = false;
}

int AdWrapper::BannerHeight() const {
  if (!adverts) return 0;
  // A banner of 101 output pixels at scale 2 is 50.5 logical pixels, given as 51, so a layout
  // leaving this much room is not overlapped by a fraction.
  return static_cast<int>(std::ceil(static_cast<float>(adverts->banner().heightPixels) / engine::Screen::layout().scale));
}

// Read from storage at each call under AdsService's key, so a change made through either service
// holds for both at once.
bool AdWrapper::AdsEnabled() const { return engine::Prefs::GetInt(AdsService::kAdsEnabledKey, 1) == 1; }
void AdWrapper::SetAdsEnabled(bool on) { engine::Prefs::SetInt(AdsService::kAdsEnabledKey, on ? 1 : 0); }
bool AdWrapper::VideosEnabled() const { return engine::Prefs::GetInt(AdsService::kVideosEnabledKey, 1) == 1; }
void AdWrapper::SetVideosEnabled(bool on) { engine::Prefs::SetInt(AdsService::kVideosEnabledKey, on ? 1 : 0); }

}  // namespace foundation
