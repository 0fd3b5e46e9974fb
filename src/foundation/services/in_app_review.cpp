#include "foundation/services/in_app_review.h"

#include <memory>

#include "engine/core/engine.h"
#include "engine/services/review_prompt.h"
#include "engine/services/services_system.h"
#include "engine/storage/prefs.h"

namespace foundation {

engine::Ref<InAppReview> InAppReview::instance;

void InAppReview::OnCreated() {
  if (!instance) {
    instance = this;
    object().MarkPersistent();
  } else {
    object().Destroy();
  }
  // A duplicate still counts: the count grows with every scene that brings a prompt.
  InitCounters();
}

void InAppReview::InitCounters() {
  currentLaunchCount_ = engine::Prefs::GetInt(kLaunchCountKey, 0) + 1;
  engine::Prefs::SetInt(kLaunchCountKey, currentLaunchCount_);
  currentAchievements_ = 0;
}

void InAppReview::ResetCounters() {
  currentLaunchCount_ = 0;
  engine::Prefs::SetInt(kLaunchCountKey, 0);
  currentAchievements_ = 0;
}

void InAppReview::Show() {
  if (currentAchievements_ < settings.achievementsUntilPrompt && currentLaunchCount_ < settings.launchesUntilPrompt) return;
  StartRoutine(RequestReview());
  // Counting starts again now, so a refused or failed request needs the thresholds met again.
  ResetCounters();
}

engine::Routine InAppReview::RequestReview() {
  auto* services = engine::Engine::Current().system<engine::ServicesSystem>();
  if (!services) co_return;
  reviewManager_ = &services->review();
  // The answer may come after this prompt is gone, so it lands in state of its own.
  auto answered = std::make_shared<bool>(false);
  reviewManager_->RequestReview([answered](bool) { *answered = true; });
  co_await engine::WaitUntil{[flag = answered.get()] { return *flag; }};
}

}  // namespace foundation
