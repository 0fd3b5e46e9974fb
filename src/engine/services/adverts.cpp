/*
 * Plays the part of an advert service with flags and timed callbacks. Loads and shows change a
 * little state at once and post the rest to the services system, whose callback settles the flags
 * before raising the load and failure events. A full-screen card goes from loaded to opening to
 * showing and back to none, and the interstitial and rewarded kinds share that one slot. The
 * posted callbacks capture this object, so it has to exist when they run. The failing flag is read
 * when an answer runs, so changing it after a load was asked for still decides the result.
 */
#include "engine/services/adverts.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/services/services_system.h"

namespace engine {
namespace {

constexpr const char* kFailure = "the advert service failed (no fill)";

const char* Name(AdCard kind) { return kind == AdCard::Rewarded ? "rewarded video" : "interstitial"; }

}  // namespace

LocalAdverts::LocalAdverts(ServicesSystem& services, float pixelScale) : services(services) {
  SetPixelScale(pixelScale);
}

// A scale of zero or less counts as 1. The pixel height is derived here, so it has to be
// recomputed with each new scale: 50 units at 1.5 give 75 pixels, and at 1.25 the 62.5 rounds to
// 63.
void LocalAdverts::SetPixelScale(float scale) {
  bannerState.pixelScale = scale > 0.0f ? scale : 1.0f;
  bannerState.heightPixels = static_cast<int>(std::lround(bannerState.heightUnits * bannerState.pixelScale));
}

// Ready is set before the event, so a handler that asks initialised() sees the result it was
// given.
void LocalAdverts::Initialise() {
  log::Info("adverts: initialising");
  services.Post([this] {
    ready = !fail;
    if (fail) log::Warning("adverts: initialising failed");
    else log::Info("adverts: ready");
    OnInitialised(ready);
  });
}

void LocalAdverts::ShowBanner(BannerAnchor anchor) {
  bannerState.anchor = anchor;
  // Recorded before the load is asked for, because the answer reads it to decide whether the
  // banner appears. Calling again while loading just moves the anchor and starts no second load.
  bannerWanted = true;
  log::Info("adverts: banner at the {}", anchor == BannerAnchor::Top ? "top" : "bottom");
  if (bannerState.loaded) bannerState.visible = true;
  else RequestBanner();
}

void LocalAdverts::ShowBanner(float x, float y) {
  bannerState.anchor = BannerAnchor::Custom;
  bannerState.x = x;
  bannerState.y = y;
  bannerWanted = true;
  log::Info("adverts: banner at {}, {}", x, y);
  if (bannerState.loaded) bannerState.visible = true;
  else RequestBanner();
}

// Hiding keeps a loaded banner, so the next show is immediate. If a load is still under way, its
// banner arrives hidden.
void LocalAdverts::HideBanner() {
  log::Info("adverts: banner hidden");
  bannerWanted = false;
  bannerState.visible = false;
}

// Leaves bannerWanted alone: a banner already on screen stays there and takes the new anchor.
void LocalAdverts::LoadBanner(BannerAnchor anchor) {
  bannerState.anchor = anchor;
  log::Info("adverts: loading a banner for the {}", anchor == BannerAnchor::Top ? "top" : "bottom");
  if (!bannerState.loaded) RequestBanner();
}

void LocalAdverts::DestroyBanner() {
  log::Info("adverts: banner destroyed");
  // Makes the pending answer stale. A load asked for at generation 0 finds 1 after this and
  // returns without touching any flag, even if a newer load is already waiting.
  ++bannerGeneration;
  // Cleared here because the stale answer will not do it; otherwise RequestBanner would refuse
  // every later load.
  bannerLoading = false;
  bannerWanted = false;
  bannerState.loaded = false;
  bannerState.visible = false;
}

void LocalAdverts::RequestBanner() {
  if (bannerLoading) return;
  bannerLoading = true;
  // The generation is copied at the time of the request, to be compared with the current one when
  // the answer runs.
  services.Post([this, generation = bannerGeneration] {
    if (generation != bannerGeneration) return;
    bannerLoading = false;
    if (fail) {
      log::Warning("adverts: the banner failed to load: {}", kFailure);
      OnBannerFailed(kFailure);
      return;
    }
    bannerState.loaded = true;
    // Uses the wish as it stands now, so a show or hide made during the load counts.
    bannerState.visible = bannerWanted;
    OnBannerLoaded();
  });
}

void LocalAdverts::LoadInterstitial() {
  if (interstitialLoading) return;
  log::Info("adverts: loading an interstitial");
  interstitialLoading = true;
  services.Post([this] {
    // Cleared before either event, so a handler may ask for another load straight away. A failure
    // leaves an interstitial loaded earlier still ready.
    interstitialLoading = false;
    if (fail) {
      log::Warning("adverts: the interstitial failed to load: {}", kFailure);
      OnInterstitialFailedToLoad(kFailure);
      return;
    }
    interstitialLoaded = true;
    OnInterstitialLoaded();
  });
}

void LocalAdverts::LoadRewarded() {
  if (rewardedLoading) return;
  log::Info("adverts: loading a rewarded video");
  rewardedLoading = true;
  services.Post([this] {
    rewardedLoading = false;
    if (fail) {
      log::Warning("adverts: the rewarded video failed to load: {}", kFailure);
      OnRewardedFailedToLoad(kFailure);
      return;
    }
    rewardedLoaded = true;
    OnRewardedLoaded();
  });
}

void LocalAdverts::ShowInterstitial() {
  // The first reason that applies is reported. The opening flag covers the gap between a show and
  // its card, so two shows in one tick cannot both be accepted.
  std::string refusal = card != AdCard::None || opening != AdCard::None ? "another card is showing"
                        : !interstitialLoaded                          ? "no interstitial is loaded"
                        : fail                                         ? kFailure
                                                                       : "";
  if (!refusal.empty()) {
    log::Warning("adverts: the interstitial cannot show: {}", refusal);
    services.Post([this, refusal] { OnInterstitialFailedToShow(refusal); });
    return;
  }
  // A loaded interstitial is used up by the accepted show, not by the closing, so the next show
  // needs a new load.
  interstitialLoaded = false;
  opening = AdCard::Interstitial;
  services.Post([this] { Open(AdCard::Interstitial); });
}

// Follows the same steps as ShowInterstitial, with its own loaded flag and refusal event.
void LocalAdverts::ShowRewarded() {
  std::string refusal = card != AdCard::None || opening != AdCard::None ? "another card is showing"
                        : !rewardedLoaded                              ? "no rewarded video is loaded"
                        : fail                                         ? kFailure
                                                                       : "";
  if (!refusal.empty()) {
    log::Warning("adverts: the rewarded video cannot show: {}", refusal);
    services.Post([this, refusal] { OnRewardedFailedToShow(refusal); });
    return;
  }
  rewardedLoaded = false;
  opening = AdCard::Rewarded;
  services.Post([this] { Open(AdCard::Rewarded); });
}

void LocalAdverts::Open(AdCard kind) {
  opening = AdCard::None;
  // The slot passes from opening to showing before the opened event, so handlers already see the
  // card through showing().
  card = kind;
  cardStart = Engine::Current().unscaledGameTime();
  cardLength = kind == AdCard::Rewarded ? kRewardedSeconds : kInterstitialSeconds;
  log::Info("adverts: the {} card opened", Name(kind));
  if (kind == AdCard::Rewarded) OnRewardedOpened();
  else OnInterstitialOpened();
  // The reward comes while the card still counts as showing, so a show asked for in OnRewarded is
  // refused. The slot is freed before the closed event, whose handlers may therefore show the next
  // card.
  services.PostAfter(cardLength, [this, kind] {
    if (kind == AdCard::Rewarded) {
      log::Info("adverts: rewarded {} {}", nextReward.amount, nextReward.type);
      OnRewarded(nextReward);
    }
    card = AdCard::None;
    log::Info("adverts: the {} card closed", Name(kind));
    if (kind == AdCard::Rewarded) OnRewardedClosed();
    else OnInterstitialClosed();
  });
}

// Half way through a 3 s rewarded card, at 1.5 s, this gives 0.5. Without a card or a length it
// gives 0, which also avoids a division by zero, and the clamp holds it at 1 if the closing
// callback runs late.
float LocalAdverts::cardProgress() const {
  if (card == AdCard::None || cardLength <= 0.0) return 0.0f;
  double t = (Engine::Current().unscaledGameTime() - cardStart) / cardLength;
  return static_cast<float>(std::clamp(t, 0.0, 1.0));
}

}  // namespace engine
