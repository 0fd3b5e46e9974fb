/*
 * Keeps answers in a queue and delivers them on a later tick, earliest due time first. PostAfter
 * stamps each entry with its due time, the current frame and a running number, and Answers uses
 * the three to pick and order what it runs.
 */
#include "engine/services/services_system.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/services/adverts.h"
#include "engine/services/analytics.h"
#include "engine/services/online_services.h"
#include "engine/services/platform.h"
#include "engine/services/push_messaging.h"
#include "engine/services/remote_config.h"
#include "engine/services/review_prompt.h"

namespace engine {
namespace {

/// Sums of 1/60 drift a little; a due time this close counts as reached.
constexpr double kTimeSlack = 1e-9;

double Now() { return Engine::Exists() ? Engine::Current().unscaledGameTime() : 0.0; }
// Without an engine this is 0. An entry needs postedAt < frame, so nothing is delivered while the
// frame stays 0.
uint64_t Frame() { return Engine::Exists() ? Engine::Current().frame() : 0; }

}  // namespace

ServicesSystem::ServicesSystem(ServicesSettings settings)
    : config(std::move(settings)),
      analyticsService(std::make_unique<LocalAnalytics>(Files(config.dataFolder), config.analyticsLimitBytes)),
      remoteConfigService(std::make_unique<LocalRemoteConfig>(*this, Files(config.dataFolder))),
      advertsService(std::make_unique<LocalAdverts>(*this, config.pixelScale)),
      reviewService(std::make_unique<LocalReviewPrompt>(*this)),
      pushService(std::make_unique<LocalPushMessaging>(*this)),
      platformService(std::make_unique<LocalPlatform>(config.packageId)),
      onlineService(std::make_unique<LocalOnlineServices>(*this)) {}

// Defined here, where the service types are complete, because unique_ptr cannot destroy a type
// that is only forward-declared.
ServicesSystem::~ServicesSystem() = default;

void ServicesSystem::Post(std::function<void()> answer) { PostAfter(0.0, std::move(answer)); }

void ServicesSystem::PostAfter(double seconds, std::function<void()> answer) {
  queue.push_back(Pending{Now() + std::max(0.0, seconds), Frame(), nextOrder++, std::move(answer)});
}

void ServicesSystem::Answers() {
  if (queue.empty()) return;
  double now = Now();
  uint64_t frame = Frame();
  // Answers asked for in this tick, including by the answers below, wait for a later one.
  auto isDue = [&](const Pending& p) { return p.postedAt < frame && p.due <= now + kTimeSlack; };
  std::vector<Pending> due, later;
  for (auto& p : queue) (isDue(p) ? due : later).push_back(std::move(p));
  // The queue is settled before any callback runs, so a callback may post again without disturbing
  // the loop below.
  queue = std::move(later);
  // Equal due times fall back to posting order: two Posts from one tick run first come, first
  // served.
  std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
    return a.due != b.due ? a.due < b.due : a.order < b.order;
  });
  for (auto& p : due) {
    try {
      p.answer();
    } catch (const std::exception& e) {
      log::Error("a service answer failed: {}", e.what());
    } catch (...) {
      log::Error("a service answer failed");
    }
  }
}

}  // namespace engine
