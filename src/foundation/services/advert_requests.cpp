/*
 * Keeps interstitials and videos moving through three flags. Asking for a load sets the loading
 * flag, the loaded event trades it for the loaded flag, and showing trades that for the showing
 * flag, which a close or a failed show clears. Handlers test the matching flag first, so an event
 * this share did not cause changes nothing. Listen has to come first: until it sets the platform,
 * loads do nothing and the ready checks return false.
 */
#include "foundation/services/advert_requests.h"

#include <string>
#include <utility>

#include "engine/core/log.h"

namespace foundation {

void LogAdLoadFailure(const char* kind, const std::string& error) {
  if (error.empty()) engine::log::Warning("{} ad failed to load.", kind);
  else engine::log::Warning("{} ad failed to load with error: {}", kind, error);
}

void AdvertRequests::Listen(const engine::Component& owner, engine::Adverts& platform, Hooks h) {
  ads = &platform;
  hooks = std::move(h);
  platform.OnInterstitialLoaded.Add(owner, [this] {
    // Reading and clearing the flag in one step makes a repeated answer stop here.
    if (!std::exchange(interstitialLoading, false)) return;
    interstitialLoaded = true;
    engine::log::Info("Interstitial ad loaded.");
  });
  platform.OnInterstitialFailedToLoad.Add(owner, [this](const std::string& error) {
    if (std::exchange(interstitialLoading, false)) LogAdLoadFailure("Interstitial", error);
  });
  platform.OnInterstitialOpened.Add(owner, [this] {
    if (interstitialShowing && hooks.interstitialOpened) hooks.interstitialOpened();
  });
  platform.OnInterstitialClosed.Add(owner, [this] {
    if (!std::exchange(interstitialShowing, false)) return;
    if (hooks.interstitialGone) hooks.interstitialGone(true);
    // A close leads to the next load; a failed show does not, so nothing is loaded until
    // LoadInterstitial is called again.
    LoadInterstitial();
  });
  platform.OnInterstitialFailedToShow.Add(owner, [this](const std::string&) {
    if (std::exchange(interstitialShowing, false) && hooks.interstitialGone) hooks.interstitialGone(false);
  });

  platform.OnRewardedLoaded.Add(owner, [this] {
    if (!std::exchange(rewardedLoading, false)) return;
    rewardedLoaded = true;
    engine::log::Info("RewardedAd ad loaded.");
  });
  platform.OnRewardedFailedToLoad.Add(owner, [this](const std::string& error) {
    if (std::exchange(rewardedLoading, false)) LogAdLoadFailure("RewardedAd", error);
  });
  platform.OnRewarded.Add(owner, [this](const engine::AdReward&) {
    if (!rewardedShowing) return;
    // The callback is taken out before it runs, so a second reward event in the same show pays
    // nothing.
    if (auto reward = std::exchange(onReward, nullptr)) reward();
  });
  auto gone = [this] {
    if (!std::exchange(rewardedShowing, false)) return false;
    // A reward not earned by now is dropped, along with whatever its callback holds.
    onReward = nullptr;
    return true;
  };
  platform.OnRewardedClosed.Add(owner, [this, gone] {
    if (!gone()) return;
    // Loading starts before the hook, so a RewardedOrLoad call made there finds rewardedLoading
    // set, unless the answer has already come.
    LoadRewarded();
    if (hooks.rewardedGone) hooks.rewardedGone();
  });
  platform.OnRewardedFailedToShow.Add(owner, [this, gone](const std::string&) {
    if (gone() && hooks.rewardedGone) hooks.rewardedGone();
  });

  platform.OnBannerLoaded.Add(owner, [this] {
    if (std::exchange(bannerRequested, false)) bannerLoaded = true;
  });
  platform.OnBannerFailed.Add(owner, [this](const std::string& error) {
    if (!std::exchange(bannerRequested, false)) return;
    bannerLoaded = false;
    engine::log::Warning("Banner ad failed to load with error: {}", error);
  });
}

void AdvertRequests::LoadInterstitial() {
  if (!ads) return;
  interstitialLoaded = false;
  // Set before the platform is called, so an answer raised inside that call still counts.
  interstitialLoading = true;
  ads->LoadInterstitial();
}

void AdvertRequests::LoadRewarded() {
  if (!ads) return;
  rewardedLoaded = false;
  rewardedLoading = true;
  ads->LoadRewarded();
}

bool AdvertRequests::interstitialReady() const { return ads && interstitialLoaded && ads->interstitialReady(); }
bool AdvertRequests::rewardedReady() const { return ads && rewardedLoaded && ads->rewardedReady(); }

bool AdvertRequests::RewardedOrLoad() {
  if (rewardedReady()) return true;
  if (!rewardedLoading) LoadRewarded();
  return false;
}

bool AdvertRequests::ShowInterstitial() {
  if (!interstitialReady()) return false;
  interstitialLoaded = false;
  interstitialShowing = true;
  ads->ShowInterstitial();
  return true;
}

bool AdvertRequests::ShowRewarded(std::function<void()> reward) {
  if (!rewardedReady()) return false;
  rewardedLoaded = false;
  rewardedShowing = true;
  onReward = std::move(reward);
  ads->ShowRewarded();
  return true;
}

}  // namespace foundation
