#pragma once
// One front's share of the advert platform. The game's two advert fronts (AdsService and the older
// screens' AdWrapper) talk to the same platform, so each keeps what it asked for itself: the
// interstitial and the video it has loading, loaded and on screen, and the banner it requested.
// The platform's answers count only for the requests and shows made through this share; what a
// front does when its advert comes up or goes, it says in its hooks.
#include <functional>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/services/adverts.h"

namespace foundation {

class AdvertRequests {
 public:
  struct Hooks {
    /// This share's interstitial came up on screen.
    std::function<void()> interstitialOpened{};
    /// It went: watched to its close (then the next one is loaded), or failing to show.
    std::function<void(bool watched)> interstitialGone{};
    /// This share's video went, closed or failing to show; its reward, if any, came before.
    std::function<void()> rewardedGone{};
  };

  /// Follows the platform's answers for as long as `owner` lives.
  void Listen(const engine::Component& owner, engine::Adverts& platform, Hooks hooks);

  void LoadInterstitial();
  void LoadRewarded();
  /// Shows the loaded interstitial; false when none is loaded and ready on the platform.
  bool ShowInterstitial();
  /// Shows the loaded video, whose reward then calls `reward`; false when none is ready.
  bool ShowRewarded(std::function<void()> reward);
  bool interstitialReady() const;
  bool rewardedReady() const;
  /// Whether a video can be offered; when none is ready and none is on its way, loads one.
  bool RewardedOrLoad();
  /// Forgets the loaded interstitial, so the next show loads one first.
  void DropInterstitial() { interstitialLoaded = false; }

  bool interstitialLoading = false;
  bool rewardedLoading = false;
  /// A banner asked for and not yet answered, and one that arrived.
  bool bannerRequested = false;
  bool bannerLoaded = false;

 private:
  engine::Ref<engine::Adverts> ads;
  Hooks hooks;
  bool interstitialLoaded = false;
  bool interstitialShowing = false;
  bool rewardedLoaded = false;
  bool rewardedShowing = false;
  std::function<void()> onReward;
};

/// The platform's load failures, in the words both advert fronts write.
void LogAdLoadFailure(const char* kind, const std::string& error);

}  // namespace foundation
