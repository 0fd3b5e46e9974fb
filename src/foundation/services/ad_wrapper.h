#pragma once
// The advert service of the older screens (the car game and its menus, the colouring scenes, the
// old bonus pieces). One wrapper lives for the whole run and is reached through Instance(). Its
// interstitials are spaced out: none in the first seconds of a run, none soon after the last one,
// and at most a few in a run, as the remote configuration says. It honours the same two stored
// switches as AdsService.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/services/adverts.h"
#include "foundation/services/advert_requests.h"

namespace foundation {

/// A channel that passes one number to whoever listens; declared for the older screens.
struct AdWrapperSO {
  std::function<void(int)> OnEventRaised;
  void RaiseEvent(int value) {
    if (OnEventRaised) OnEventRaised(value);
  }
};

class AdWrapper : public engine::Component {
 public:
  using OnRewardedVideoCompletionDelegate = std::function<void()>;

  struct Settings {
    bool testMode = true;
    std::string bannerAdUnitId{};
    std::string interstitialAdUnitId{};
    std::string rewardedVideoAdUnitId{};
    /// The other phone platform's units; this build does not read them.
    std::string iosBannerAdUnitId{};
    std::string iosInterstitialAdUnitId{};
    std::string iosRewardedVideoAdUnitId{};
    engine::BannerAnchor bannerPosition = engine::BannerAnchor::Bottom;
    /// Seconds from the end of one interstitial to the next.
    int64_t interstitialAdsCapping = 15;
    /// Seconds from the start of the run to the first interstitial.
    int64_t firstInterstitialAdsCapping = 15;
    /// The run's limit of interstitials, which lets one more through than it says; -1 for none.
    int64_t interstitialAdsMaxCount = -1;
  };

  AdWrapper() = default;
  explicit AdWrapper(Settings settings) : settings(std::move(settings)) {}

  /// The surviving wrapper, or null before the first one is made.
  static AdWrapper* Instance() { return instance.get(); }

  /// Shows the loaded interstitial unless the spacing or the run's limit holds it back.
  void ShowInterstitial();
  bool IsInterstitialAdsBlocked() const;
  /// Game-clock seconds since the run started or the last interstitial closed.
  double TimeSinceLastInterstitialShow() const;

  /// Shows the loaded video; its reward calls `onCompletion`. With none loaded nothing happens.
  void ShowRewardedVideo(OnRewardedVideoCompletionDelegate onCompletion);
  bool HasRewardedVideo();

  void ShowBanner();
  void HideBanner();
  void DestroyBanner();
  /// In pixels of the logical screen, rounded up.
  int BannerHeight() const;

  bool AdsEnabled() const;
  void SetAdsEnabled(bool on);
  bool VideosEnabled() const;
  void SetVideosEnabled(bool on);

  const Settings& capping() const { return settings; }
  int interstitialsShown() const { return interstitialAdsCount_; }

 private:
  void OnCreated() override;
  void OnSceneStart() override;
  void OnDestroyed() override;

  static engine::Ref<AdWrapper> instance;

  Settings settings;
  engine::Ref<engine::Adverts> adverts;
  bool readConfiguration = false;

  std::string activeRewardedUnitId_;
  std::string activeBannerUnitId_;
  std::string activeInterstitialUnitId_;

  bool isfirstInterstitialShow_ = true;
  double lastInterstitialAdShowTime_ = 0.0;
  int interstitialAdsCount_ = 0;

  // What this wrapper holds of the advert platform, which it shares with AdsService.
  AdvertRequests requests;
};

}  // namespace foundation
