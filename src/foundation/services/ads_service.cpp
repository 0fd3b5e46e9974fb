/*
 * Drives the banner, interstitial and rewarded video through one platform object and ties the veil
 * to the full-screen ones. Creation connects the callbacks; the scene's start clears the veil and
 * initialises the platform, whose answer sets off the first loads. The banner's state is split:
 * bannerActive is what the game wants, bannerView whether this service has asked for a banner, and
 * the requests hold whether it has loaded.
 */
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

void AdsService::OnCreated() {
  auto* services = engine::Engine::Current().system<engine::ServicesSystem>();
  if (!services) {
    engine::log::Warning("adverts: the game has no advert platform; no advert will show");
    return;
  }
  adverts = &services->adverts();
  // The veil follows the platform's own reports, so it comes down when the advert goes, whether or
  // not it was watched to the end.
  requests.Listen(*this, *adverts,
                  {.interstitialOpened = [this] { DarkenScreen(); },
                   .interstitialGone = [this](bool) { RemoveDarkScreen(); },
                   .rewardedGone = [this] {
                     engine::log::Info("Close reward");
                     RemoveDarkScreen();
                   }});
}

void AdsService::OnSceneStart() {
  _activeBannerUnitId = settings.testMode ? kTestBannerUnitId : settings.bannerAdUnitId;
  _activeInterstitialUnitId = settings.testMode ? kTestInterstitialUnitId : settings.interstitialAdUnitId;
  _activeRewardedUnitId = settings.testMode ? kTestRewardedUnitId : settings.rewardedVideoAdUnitId;
  RemoveDarkScreen();
  if (!adverts) return;
  // Listening comes before Initialise, so an answer given during that call is not missed.
  adverts->OnInitialised.Add(*this, [this](bool) {
    requests.LoadInterstitial();
    requests.LoadRewarded();
  });
  adverts->Initialise();
}

// Banners.

void AdsService::ShowBanner() { ShowBanner(BannerRect{}); }

void AdsService::ShowBanner(BannerRect rect) {
  if (!AdsEnabled() || !adverts) return;
  bannerActive = true;
  // Reuse needs a loaded banner at the same place; anything else goes through a full new request.
  if (bannerView && requests.bannerLoaded && rect == bannerRect_) {
    Place(rect);
    return;
  }
  RequestBanner(rect);
}

void AdsService::RequestBanner(BannerRect rect) {
  bannerRect_ = rect;
  // This does nothing when the service has no banner of its own, which is why the platform is told
  // separately below.
  DestroyBannerAd();
  // The older service may hold the platform's banner: a fresh one is asked for in every case.
  adverts->DestroyBanner();
  requests.bannerLoaded = false;
  bannerView = true;
  requests.bannerRequested = true;
  // The platform loads it and shows it on arrival, unless HideBanner came first.
  Place(rect);
}

void AdsService::Place(BannerRect rect) {
  // An all-zero rectangle is the default from ShowBanner() and means the bottom edge, not the
  // top-left corner.
  if (rect.zero()) {
    adverts->ShowBanner(engine::BannerAnchor::Bottom);
    return;
  }
  // Logical pixels to the output's pixels, then to the platform's density-independent units.
  const engine::ScreenLayout& screen = engine::Screen::layout();
  float perUnit = adverts->banner().pixelScale;
  // The area's y is counted from the bottom, so this is the margin above it: an output 1920 high
  // with an area 1800 high starting at 60 leaves 60.
  float top = static_cast<float>(screen.output.y - (screen.area.y + screen.area.w));
  float x = (static_cast<float>(screen.area.x) + rect.x * screen.scale) / perUnit;
  // With that margin of 60, scale 1.5 and 3 pixels to a unit, a rectangle at y 200 lands at (60 +
  // 300) / 3 = 120.
  float y = (top + rect.y * screen.scale) / perUnit;
  // Only the corner is passed on; the width and height serve just the zero test and the comparison
  // in ShowBanner.
  adverts->ShowBanner(std::trunc(x), std::trunc(y));
}

void AdsService::HideBanner() {
  // The view and its rectangle are kept, so showing the same place again can reuse the loaded
  // banner.
  bannerActive = false;
  if (bannerView && adverts) adverts->HideBanner();
}

void AdsService::DestroyBannerAd() {
  if (!bannerView) return;
  bannerView = false;
  requests.bannerLoaded = false;
  requests.bannerRequested = false;
  adverts->DestroyBanner();
}

void AdsService::DestroyInterstitialAd() { requests.DropInterstitial(); }

float AdsService::BannerHeight() const {
  // A hidden banner reports no height even while it stays loaded, so layouts can take the room
  // back.
  if (!bannerActive || !bannerView || !adverts) return 0.0f;
  return static_cast<float>(adverts->banner().heightPixels) / engine::Screen::layout().scale;
}

// Full-screen adverts.

void AdsService::ShowInterstitialAd() {
  if (!AdsEnabled() || !adverts) return;
  // With nothing to show, this call only starts a load; a later call can show the result.
  if (!requests.ShowInterstitial()) requests.LoadInterstitial();
}

bool AdsService::ShowRewardedAd() { return ShowRewarded(nullptr, false); }

bool AdsService::ShowRewardedAd(std::function<void()> reward) { return ShowRewarded(std::move(reward), true); }

bool AdsService::ShowRewarded(std::function<void()> reward, bool perCall) {
  // Tested before the veil goes up, so a refused call never leaves the game dark.
  if (!requests.rewardedReady()) return false;
  DarkenScreen();
  // The caller's reward need not lift the veil: rewardedGone does that when the video closes.
  if (perCall) return requests.ShowRewarded(std::move(reward));
  // A video without a callback of its own rewards whichever panel listens, and lifts the veil.
  return requests.ShowRewarded([this] {
    // Panels listen only while on screen, so there may be nobody to reward.
    if (OnGiveReward.count() > 0) OnGiveReward();
    engine::log::Info("Give reward");
    RemoveDarkScreen();
  });
}

// Loading is the last step, so nothing is fetched while videos are switched off.
bool AdsService::HasRewardedVideo() { return VideosEnabled() && adverts && requests.RewardedOrLoad(); }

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
  // The veil starts inactive, since an active one would cover the game and take its presses.
  veil.object().SetActive(false);
  // Replaces any veil the caller put in the settings.
  settings.darkImage = &veil;
  return scene.Create("Ads Service").Add<AdsService>(std::move(settings));
}

void AdsService::SetDark(bool on) {
  // A service without a veil, or one whose veil has been destroyed, still shows adverts; the
  // darkening is simply skipped.
  settings.darkImage.IfAlive([on](engine::Image& veil) { veil.object().SetActive(on); });
}

}  // namespace foundation
