/*
 * Fills the bar in two stages: a routine raises `target` step by step, and Tick moves the drawn
 * fill after it once the bar is prepared. On reaching 1 the bar completes once and stops ticking.
 */
#include "minigames/artschool/claw/real_time_progress_bar.h"

#include "engine/core/tween.h"
#include "engine/ui/image.h"

namespace artschool {

float RealTimeProgressBar::fill() const {
  engine::Image* image = settings.progressBarFill.get();
  return image ? image->fillAmount() : 0.0f;
}

void RealTimeProgressBar::Tick() {
  if (completed || !prepared) return;
  engine::Image* image = settings.progressBarFill.get();
  if (!image) return;
  if (target > image->fillAmount()) image->SetFillAmount(image->fillAmount() + settings.fillIncrease);
  if (image->fillAmount() >= 1.0f) {
    // Raised before `completed` is set, so a listener still reads IsCompleted as false.
    onComplete();
    completed = true;
    if (settings.destroyOnComplete) DisableProgressBar();
  }
}

void RealTimeProgressBar::IncreaseProgressBar(float amount, float eachStepDelay) {
  StartRoutine(Raise(amount, eachStepDelay));
}

engine::Routine RealTimeProgressBar::Raise(float amount, float eachStepDelay) {
  // Starts again from the drawn fill, dropping any target not yet reached. The amount rounds up to
  // whole steps: from 0.5, an amount of 0.05 with a step of 0.02 ends at 0.56.
  target = fill();
  // A bar without a step would never fill.
  if (!(settings.fillIncrease > 0.0f)) co_return;
  while (amount > 0.0f) {
    target += settings.fillIncrease;
    amount -= settings.fillIncrease;
    if (target >= 1.0f && completed) co_return;
    co_await engine::Seconds{eachStepDelay};
  }
}

void RealTimeProgressBar::SetProgressBarFillAmount(float amount) {
  if (engine::Image* image = settings.progressBarFill.get()) image->SetFillAmount(amount);
}

void RealTimeProgressBar::DisableProgressBar() {
  engine::Ref<engine::Object> bar(object());
  // The handle is checked at the end because the bar may be destroyed while it shrinks.
  engine::tween::ScaleTo(transform(), glm::vec3(0.0f), settings.shrinkTime).OnComplete([bar] {
    if (bar) bar->Destroy();
  });
}

}  // namespace artschool
