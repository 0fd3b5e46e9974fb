#pragma once
// Adverts: a banner, interstitials and rewarded videos. The local stand-in shows our own short
// drawn card in place of an advert; the drawing belongs to the game, this keeps the state and the
// timing. An interstitial card closes after 2 s; a rewarded card rewards after 3 s and then
// closes. Loads and shows answer on a later tick; SetFailing makes them fail.
#include <string>

#include "engine/core/event.h"

namespace engine {

class ServicesSystem;

enum class BannerAnchor { Top, Bottom, Custom };

struct BannerState {
  bool loaded = false;
  bool visible = false;
  BannerAnchor anchor = BannerAnchor::Bottom;
  /// For a custom position: the top-left corner in density-independent units from the screen's top left.
  float x = 0.0f;
  float y = 0.0f;
  /// Physical pixels to a density-independent unit.
  float pixelScale = 1.0f;
  /// The standard banner height in density-independent units, and in pixels at the pixel scale.
  float heightUnits = 50.0f;
  int heightPixels = 50;
};

enum class AdCard { None, Interstitial, Rewarded };

struct AdReward {
  std::string type = "coins";
  int amount = 1;
};

class Adverts {
 public:
  virtual ~Adverts() = default;

  virtual void Initialise() = 0;
  virtual bool initialised() const = 0;
  Event<bool> OnInitialised;

  /// Loads the banner if needed and shows it at an edge, or at x, y in density-independent units.
  virtual void ShowBanner(BannerAnchor anchor) = 0;
  virtual void ShowBanner(float x, float y) = 0;
  virtual void HideBanner() = 0;
  /// Loads the banner for an edge without showing it; a later ShowBanner shows it at once.
  virtual void LoadBanner(BannerAnchor anchor) = 0;
  /// Drops the banner, loaded or loading, so that the next show or load asks for a fresh one.
  virtual void DestroyBanner() = 0;
  virtual const BannerState& banner() const = 0;
  Event<> OnBannerLoaded;
  Event<const std::string&> OnBannerFailed;

  virtual void LoadInterstitial() = 0;
  virtual bool interstitialReady() const = 0;
  virtual void ShowInterstitial() = 0;
  Event<> OnInterstitialLoaded;
  Event<const std::string&> OnInterstitialFailedToLoad;
  Event<> OnInterstitialOpened;
  Event<> OnInterstitialClosed;
  Event<const std::string&> OnInterstitialFailedToShow;

  virtual void LoadRewarded() = 0;
  virtual bool rewardedReady() const = 0;
  virtual void ShowRewarded() = 0;
  Event<> OnRewardedLoaded;
  Event<const std::string&> OnRewardedFailedToLoad;
  Event<> OnRewardedOpened;
  Event<const AdReward&> OnRewarded;
  Event<> OnRewardedClosed;
  Event<const std::string&> OnRewardedFailedToShow;

  /// The card on screen now, for a scene to draw.
  virtual AdCard showing() const = 0;
  /// How far the card on screen is through its time, 0 to 1.
  virtual float cardProgress() const = 0;
};

class LocalAdverts : public Adverts {
 public:
  static constexpr double kInterstitialSeconds = 2.0;
  static constexpr double kRewardedSeconds = 3.0;

  LocalAdverts(ServicesSystem& services, float pixelScale);

  void Initialise() override;
  bool initialised() const override { return ready; }
  void ShowBanner(BannerAnchor anchor) override;
  void ShowBanner(float x, float y) override;
  void HideBanner() override;
  void LoadBanner(BannerAnchor anchor) override;
  void DestroyBanner() override;
  const BannerState& banner() const override { return bannerState; }
  void LoadInterstitial() override;
  bool interstitialReady() const override { return interstitialLoaded; }
  void ShowInterstitial() override;
  void LoadRewarded() override;
  bool rewardedReady() const override { return rewardedLoaded; }
  void ShowRewarded() override;
  AdCard showing() const override { return card; }
  float cardProgress() const override;

  /// While failing, initialising, loads and shows fail (shows with their failed-to-show event).
  void SetFailing(bool failing) { fail = failing; }
  void SetReward(AdReward reward) { nextReward = std::move(reward); }
  /// The screen's density changed (a window moved to another display).
  void SetPixelScale(float scale);

 private:
  void RequestBanner();
  void Open(AdCard kind);

  ServicesSystem& services;
  BannerState bannerState;
  bool bannerLoading = false;
  /// Counts destroyed banners, so the answer of a load asked for before one is ignored.
  int bannerGeneration = 0;
  /// The game wants the banner on screen (it shows once loaded).
  bool bannerWanted = false;
  bool ready = false;
  bool interstitialLoaded = false;
  bool interstitialLoading = false;
  bool rewardedLoaded = false;
  bool rewardedLoading = false;
  AdCard card = AdCard::None;
  /// A show was asked for and its card opens at the next answers phase.
  AdCard opening = AdCard::None;
  double cardStart = 0.0;
  double cardLength = 0.0;
  AdReward nextReward;
  bool fail = false;
};

}  // namespace engine
