#pragma once
// The store's "rate this game" prompt, asked for once the child has come back often enough or has
// done enough in the games. One prompt object lives for the whole run; it counts launches in the
// preference store and achievements in memory.
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/services/review_prompt.h"

namespace foundation {

class InAppReview : public engine::Component {
 public:
  static constexpr const char* kLaunchCountKey = "launch_count";

  struct Settings {
    int achievementsUntilPrompt = 5;
    int launchesUntilPrompt = 3;
  };

  InAppReview() = default;
  explicit InAppReview(Settings settings) : settings(settings) {}

  /// The surviving prompt, or null before the first one is made.
  static InAppReview* Instance() { return instance.get(); }

  void ReportAchievement(int weight) { currentAchievements_ += weight; }
  /// Asks the store for a review once either count has reached its threshold, and starts counting again.
  void Show();
  /// Counts one launch and clears the achievements, as making a prompt does.
  void InitCounters();
  void ResetCounters();

  int launchCount() const { return currentLaunchCount_; }
  int achievements() const { return currentAchievements_; }
  const Settings& thresholds() const { return settings; }

 private:
  void OnCreated() override;
  engine::Routine RequestReview();

  static engine::Ref<InAppReview> instance;

  Settings settings;
  int currentAchievements_ = 0;
  int currentLaunchCount_ = 0;
  /// The store's review client, taken when a review is asked for.
  engine::Ref<engine::ReviewPrompt> reviewManager_;
};

}  // namespace foundation
