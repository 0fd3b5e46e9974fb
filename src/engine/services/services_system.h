#pragma once
// The outside services: analytics, remote configuration, adverts, the review prompt, push
// messages, store links and the online core. Each is a small interface with a local stand-in that
// keeps everything on this machine and answers on the game's clock, so a run with the same seed,
// clock and input gets the same answers at the same ticks, and a test can tell any of them to fail.
//
// An answer never arrives inside the call that asks: it is queued here and delivered in the
// answers phase of a later tick (the next one, or the first one a set delay later). A callback
// that touches scene objects should reach them through handles: if they died meanwhile, the
// handle throws, the error is logged and the other answers still run.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace engine {

class LocalAnalytics;
class LocalRemoteConfig;
class LocalAdverts;
class LocalReviewPrompt;
class LocalPushMessaging;
class LocalPlatform;
class LocalOnlineServices;

struct ServicesSettings {
  std::filesystem::path dataFolder;
  /// The game's own package id, as the stores know it.
  std::string packageId = "com.puddlewick.town";
  /// analytics.jsonl never grows past this; then its oldest half is dropped.
  uint64_t analyticsLimitBytes = 1u << 20;
  /// Physical pixels to a density-independent unit, for the banner's size.
  float pixelScale = 1.0f;
};

class ServicesSystem : public System {
 public:
  explicit ServicesSystem(ServicesSettings settings);
  ~ServicesSystem() override;

  /// Runs `answer` in the answers phase of the next tick.
  void Post(std::function<void()> answer);
  /// Runs `answer` in the first answers phase at least `seconds` of game time from now (at least
  /// the next tick). The delay runs on unscaled game time, so an advert that pauses the game by
  /// setting the time scale to 0 still ends.
  void PostAfter(double seconds, std::function<void()> answer);
  /// Answers still waiting.
  size_t waiting() const { return queue.size(); }

  const ServicesSettings& settings() const { return config; }

  LocalAnalytics& analytics() { return *analyticsService; }
  LocalRemoteConfig& remoteConfig() { return *remoteConfigService; }
  LocalAdverts& adverts() { return *advertsService; }
  LocalReviewPrompt& review() { return *reviewService; }
  LocalPushMessaging& push() { return *pushService; }
  LocalPlatform& platform() { return *platformService; }
  LocalOnlineServices& online() { return *onlineService; }

 private:
  void Answers() override;

  struct Pending {
    double due;
    uint64_t postedAt;
    uint64_t order;
    std::function<void()> answer;
  };

  ServicesSettings config;
  std::vector<Pending> queue;
  uint64_t nextOrder = 0;

  std::unique_ptr<LocalAnalytics> analyticsService;
  std::unique_ptr<LocalRemoteConfig> remoteConfigService;
  std::unique_ptr<LocalAdverts> advertsService;
  std::unique_ptr<LocalReviewPrompt> reviewService;
  std::unique_ptr<LocalPushMessaging> pushService;
  std::unique_ptr<LocalPlatform> platformService;
  std::unique_ptr<LocalOnlineServices> onlineService;
};

}  // namespace engine
