#include "foundation/services/ads_service.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/screen.h"
#include "engine/services/adverts.h"
#include "engine/services/services_system.h"
#include "engine/storage/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_builders.h"

namespace foundation {
namespace {

// Above every screen of the game, popups included.
constexpr int kVeilSortingOrder = 1000;
// Light, since the advert's own card dims the game as well.
constexpr engine::Color kVeilColour = engine::Color::Hex(0x3B2C4A, 0.3f);

}  // namespace

void LogAdLoadFailure(const char* kind, const std::string& error) {
  if (error.empty()) engine::log::Warning("{} ad failed to load.", kind);
  else engine::log::Warning("{} ad failed to load with error: {}", kind, error);
}

void AdsService::OnCreated() {
  auto* services = engine::Engine::Current().system<engine::ServicesSystem>();
  if (!services) {
    engine::log::Warning("adverts: the game has no advert platform; no advert will show");
    return;
  }
  adverts = &services->adverts();
  Listen();
}

void AdsService::OnSceneStart() {
  _activeBannerUnitId = settings.testMode ? kTestBannerUnitId : settings.bannerAdUnitId;
  _activeInterstitialUnitId = settings.testMode ? kTestInterstitialUnitId : settings.interstitialAdUnitId;
  _activeRewardedUnitId = settings.testMode ? kTestRewardedUnitId : settings.rewardedVideoAdUnitId;
  RemoveDarkScreen();
  if (!adverts) return;
  adverts->OnInitialised.Add(*this, [this](bool) {
    LoadInterstitial();
    LoadRewarded();
  });
  adverts->Initialise();
}

void AdsService::Listen() {
  engine::Adverts& ads = *adverts;
  ads.OnInterstitialLoaded.Add(*this, [this] {
    if (!std::exchange(interstitialLoading, false)) return;
    interstitialAd = true;
    engine::log::Info("Interstitial ad loaded.");
  });
  ads.OnInterstitialFailedToLoad.Add(*this, [this](const std::string& error) {
    if (std::exchange(interstitialLoading, false)) LogAdLoadFailure("Interstitial", error);
  });
  ads.OnInterstitialOpened.Add(*this, [this] {
    if (interstitialShowing) DarkenScreen();
  });
  ads.OnInterstitialClosed.Add(*this, [this] {
    if (!std::exchange(interstitialShowing, false)) return;
    RemoveDarkScreen();
    LoadInterstitial();
  });
  ads.OnInterstitialFailedToShow.Add(*this, [this](const std::string&) {
    if (std::exchange(interstitialShowing, false)) RemoveDarkScreen();
  });

  ads.OnRewardedLoaded.Add(*this, [this] {
    if (!std::exchange(rewardedLoading, false)) return;
    rewardedAd = true;
    engine::log::Info("RewardedAd ad loaded.");
  });
  ads.OnRewardedFailedToLoad.Add(*this, [this](const std::string& error) {
    if (std::exchange(rewardedLoading, false)) LogAdLoadFailure("RewardedAd", error);
  });
  ads.OnRewarded.Add(*this, [this](const engine::AdReward&) {
    if (!rewardedShowing) return;
    if (rewardPerCall) {
      if (auto reward = std::exchange(onAdRewarded, nullptr)) reward();
      return;
    }
    if (OnGiveReward.count() > 0) OnGiveReward();
    engine::log::Info("Give reward");
    RemoveDarkScreen();
  });
  ads.OnRewardedClosed.Add(*this, [this] {
    if (!std::exchange(rewardedShowing, false)) return;
    onAdRewarded = nullptr;
    engine::log::Info("Close reward");
    LoadRewarded();
    RemoveDarkScreen();
  });
  ads.OnRewardedFailedToShow.Add(*this, [this](const std::string&) {
    if (!std::exchange(rewardedShowing, false)) return;
    onAdRewarded = nullptr;
    RemoveDarkScreen();
  });

  ads.OnBannerLoaded.Add(*this, [this] {
    if (std::exchange(bannerRequested, false)) bannerReady = true;
  });
  ads.OnBannerFailed.Add(*this, [this](const std::string& error) {
    if (!std::exchange(bannerRequested, false)) return;
    bannerReady = false;
    engine::log::Warning("Banner ad failed to load with error: {}", error);
  });
}

void AdsService::LoadInterstitial() {
  if (!adverts) return;
  interstitialAd = false;
  interstitialLoading = true;
  adverts->LoadInterstitial();
}

void AdsService::LoadRewarded() {
  if (!adverts) return;
  rewardedAd = false;
  rewardedLoading = true;
  adverts->LoadRewarded();
}

// Banners.

void AdsService::ShowBanner() { ShowBanner(BannerRect{}); }

void AdsService::ShowBanner(BannerRect rect) {
  if (!AdsEnabled() || !adverts) return;
  bannerActive = true;
  if (bannerView && bannerReady && rect == bannerRect_) {
    Place(rect);
    return;
  }
  RequestBanner(rect);
}

void AdsService::RequestBanner(BannerRect rect) {
  bannerRect_ = rect;
  DestroyBannerAd();
  // The older service may hold the platform's banner: a fresh one is asked for in every case.
  adverts->DestroyBanner();
  bannerReady = false;
  bannerView = true;
  bannerRequested = true;
  // The platform loads it and shows it on arrival, unless HideBanner came first.
  Place(rect);
}

void AdsService::Place(BannerRect rect) {
  if (rect.zero()) {
    adverts->ShowBanner(engine::BannerAnchor::Bottom);
    return;
  }
  // Logical pixels to the output's pixels, then to the platform's density-independent units.
  const engine::ScreenLayout& screen = engine::Screen::layout();
  float perUnit = adverts->banner().pixelScale;
  float top = static_cast<float>(screen.output.y - (screen.area.y + screen.area.w));
  float x = (static_cast<float>(screen.area.x) + rect.x * screen.scale) / perUnit;
  float y = (top + rect.y * screen.scale) / perUnit;
  adverts->ShowBanner(std::trunc(x), std::trunc(y));
}

void AdsService::HideBanner() {
  bannerActive = false;
  if (bannerView && adverts) adverts->HideBanner();
}

void AdsService::DestroyBannerAd() {
  if (!bannerView) return;
  bannerView = false;
  bannerReady = false;
  bannerRequested = false;
  adverts->DestroyBanner();
}

void AdsService::DestroyInterstitialAd() { interstitialAd = false; }

float AdsService::BannerHeight() const {
  if (!bannerActive || !bannerView || !adverts) return 0.0f;
  return static_cast<float>(adverts->banner().heightPixels) / engine::Screen::layout().scale;
}

// Full-screen adverts.

void AdsService::ShowInterstitialAd() {
  if (!AdsEnabled() || !adverts) return;
  if (!interstitialAd || !adverts->interstitialReady()) {
    LoadInterstitial();
    return;
  }
  interstitialAd = false;
  interstitialShowing = true;
  adverts->ShowInterstitial();
}

bool AdsService::ShowRewardedAd() { return ShowRewarded(nullptr, false); }

bool AdsService::ShowRewardedAd(std::function<void()> reward) { return ShowRewarded(std::move(reward), true); }

bool AdsService::ShowRewarded(std::function<void()> reward, bool perCall) {
  if (!adverts || !rewardedAd || !adverts->rewardedReady()) return false;
  rewardedAd = false;
  rewardedShowing = true;
  rewardPerCall = perCall;
  onAdRewarded = std::move(reward);
  DarkenScreen();
  adverts->ShowRewarded();
  return true;
}

bool AdsService::HasRewardedVideo() {
  if (!VideosEnabled() || !adverts) return false;
  if (rewardedAd && adverts->rewardedReady()) return true;
  if (!rewardedLoading) LoadRewarded();
  return false;
}

// Switches and the veil.

bool AdsService::AdsEnabled() const { return engine::Prefs::GetInt(kAdsEnabledKey, 1) == 1; }
void AdsService::SetAdsEnabled(bool on) { engine::Prefs::SetInt(kAdsEnabledKey, on ? 1 : 0); }
bool AdsService::VideosEnabled() const { return engine::Prefs::GetInt(kVideosEnabledKey, 1) == 1; }
void AdsService::SetVideosEnabled(bool on) { engine::Prefs::SetInt(kVideosEnabledKey, on ? 1 : 0); }

void AdsService::DarkenScreen() { SetDark(true); }
void AdsService::RemoveDarkScreen() { SetDark(false); }

AdsService& MakeAdsService(engine::Scene& scene, AdsService::Settings settings) {
  engine::Canvas& canvas = engine::MakeCanvas(scene, "Advert Veil", {.sortingOrder = kVeilSortingOrder});
  engine::Image& veil = engine::MakeBox(canvas.object(), kVeilColour, {0.0f, 0.0f}, "Veil");
  veil.rect().Stretch();
  veil.object().SetActive(false);
  settings.darkImage = &veil;
  return scene.Create("Ads Service").Add<AdsService>(std::move(settings));
}

void AdsService::SetDark(bool on) {
  settings.darkImage.IfAlive([on](engine::Image& veil) { veil.object().SetActive(on); });
}

}  // namespace foundation
