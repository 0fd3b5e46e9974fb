#pragma once
// The game's adverts: a banner over a chosen place of the screen, a full-screen interstitial, and
// a rewarded video the child may choose to watch for a prize. One service lives for the whole run.
// Panels that offer a video listen to OnGiveReward while they are on screen; a caller that wants
// its own reward for one video passes a callback instead. A dark veil covers the game while a
// full-screen advert is up.
//
// Two stored switches govern it: "ads_enabled" (banner and interstitial) and "videos_enabled"
// (whether videos are offered); each is on when it holds 1, and is 1 until set.
#include <functional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "foundation/services/advert_requests.h"

namespace engine {
class Adverts;
class Scene;
}  // namespace engine

namespace foundation {

/// A place on the screen in pixels of the logical screen, from its top-left corner. All zero is
/// the usual banner along the bottom edge.
struct BannerRect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  bool zero() const { return x == 0.0f && y == 0.0f && width == 0.0f && height == 0.0f; }
  bool operator==(const BannerRect&) const = default;
};

class AdsService : public engine::Component {
 public:
  static constexpr const char* kAdsEnabledKey = "ads_enabled";
  static constexpr const char* kVideosEnabledKey = "videos_enabled";
  /// The advert platform's units for trying adverts out without real ones.
  static constexpr const char* kTestBannerUnitId = "test-banner";
  static constexpr const char* kTestInterstitialUnitId = "test-interstitial";
  static constexpr const char* kTestRewardedUnitId = "test-rewarded";

  struct Settings {
    bool testMode = true;
    /// The veil over the game while a full-screen advert is open.
    engine::Ref<engine::Image> darkImage{};
    std::string bannerAdUnitId{};
    std::string interstitialAdUnitId{};
    std::string rewardedVideoAdUnitId{};
    /// The other phone platform's units; this build does not read them.
    std::string iosBannerAdUnitId{};
    std::string iosInterstitialAdUnitId{};
    std::string iosRewardedVideoAdUnitId{};
  };

  AdsService() = default;
  explicit AdsService(Settings settings) : settings(std::move(settings)) {}

  /// The reward of a video shown without a callback of its own.
  engine::Event<> OnGiveReward;

  void ShowBanner();
  /// Shows the banner over this place, asking for a new one when it was asked for elsewhere.
  void ShowBanner(BannerRect rect);
  void HideBanner();
  void DestroyBannerAd();
  void DestroyInterstitialAd();
  /// The banner's height in pixels of the logical screen while the game wants it shown, else 0.
  float BannerHeight() const;
  bool IsBannerActive() const { return bannerActive; }
  bool bannerLoaded() const { return requests.bannerLoaded; }

  void ShowInterstitialAd();
  /// False when no video can be shown now; otherwise the veil goes up, the video plays and its
  /// reward raises OnGiveReward.
  bool ShowRewardedAd();
  /// The same, but the reward calls only `onAdRewarded`.
  bool ShowRewardedAd(std::function<void()> onAdRewarded);
  /// Whether a video can be offered; when none is ready, starts loading one.
  bool HasRewardedVideo();

  bool AdsEnabled() const;
  void SetAdsEnabled(bool on);
  bool VideosEnabled() const;
  void SetVideosEnabled(bool on);

  void DarkenScreen();
  void RemoveDarkScreen();

  const std::string& activeBannerUnitId() const { return _activeBannerUnitId; }
  const std::string& activeInterstitialUnitId() const { return _activeInterstitialUnitId; }
  const std::string& activeRewardedUnitId() const { return _activeRewardedUnitId; }

 private:
  void OnCreated() override;
  void OnSceneStart() override;
  void RequestBanner(BannerRect rect);
  void Place(BannerRect rect);
  bool ShowRewarded(std::function<void()> onAdRewarded, bool perCall);
  void SetDark(bool on);

  Settings settings;
  engine::Ref<engine::Adverts> adverts;

  std::string _activeRewardedUnitId;
  std::string _activeBannerUnitId;
  std::string _activeInterstitialUnitId;

  // What this service holds of the advert platform, which it shares with the older screens' one.
  AdvertRequests requests;
  bool bannerView = false;
  BannerRect bannerRect_;
  bool bannerActive = false;
};

/// The service on an object of its own among `scene`'s roots, with its veil: a dark overlay above
/// every screen, which also keeps presses off the game while an advert is up. The game makes it
/// once, among the persistent objects.
AdsService& MakeAdsService(engine::Scene& scene, AdsService::Settings settings = {});

}  // namespace foundation
