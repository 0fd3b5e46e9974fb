/*
 * Switches the objects behind a banner mark on and off, and reports a reached target back to the
 * caller after a short wait. InitAchievement has to run before CheckComplete, because it stores
 * the target that later scores are compared with; with the default target of 0, a score of 0 would
 * already count as reached.
 */
#include "minigames/framework/achievements/achievement.h"

#include <string>

#include "engine/core/tween.h"

namespace minigames {

namespace {

void Show(const engine::Ref<engine::Object>& o, bool shown) {
  o.IfAlive([shown](engine::Object& x) { x.SetActive(shown); });
}

}  // namespace

bool Achievement::IsActive() const {
  return achievementHolder->activeInHierarchy();
}

void Achievement::InitAchievement(std::string_view iconSprite) {
  Show(achievementHolder, true);
  icon.IfAlive([iconSprite](engine::Image& img) { img.SetSprite(iconSprite); });
  // The done mark is not touched here, so it keeps the state it was built with.
  Show(rainParticles, false);
}

void Achievement::CompleteAchievement() {
  Show(done, true);
  Show(rainParticles, true);
}

void ProgressAchievement::InitAchievement(std::string_view iconSprite, int progressTarget) {
  Achievement::InitAchievement(iconSprite);
  targetCount = progressTarget;
  progressText.IfAlive([progressTarget](engine::Label& l) { l.SetText(std::to_string(progressTarget)); });
}

void ProgressAchievement::CompleteAchievement() {
  Achievement::CompleteAchievement();
  isComplete = true;
  progressText.IfAlive([](engine::Label& l) { l.object().SetActive(false); });
}

void ProgressAchievement::CheckComplete(int progressCount, std::function<void(bool)> onGoalAchieved) {
  // With a target of 10, a count of 9 stops here, while 10 or 12 goes on.
  if (progressCount < targetCount) return;
  CompleteAchievement();
  auto call = engine::tween::DelayedCall(kGoalDelay, [onGoalAchieved = std::move(onGoalAchieved)] {
    if (onGoalAchieved) onGoalAchieved(true);
  });
  // The wait ends with the banner when the scene goes first.
  call.Owner(*achievementHolder);
}

}  // namespace minigames
