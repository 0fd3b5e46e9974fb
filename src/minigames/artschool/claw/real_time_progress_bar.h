#pragma once
// The bar beside the claw machine: it shows how far the claw has come down, and fills up in a
// run when the claw grabs something; once full it shrinks away.
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {
class Image;
}

namespace artschool {

class RealTimeProgressBar : public engine::Component {
 public:
  struct Settings {
    engine::Ref<engine::Image> progressBarFill{};
    /// The step the fill moves by, each frame towards its target.
    float fillIncrease = 0.02f;
    bool destroyOnComplete = true;
    float shrinkTime = 1.0f;
  };

  RealTimeProgressBar() = default;
  explicit RealTimeProgressBar(Settings s) : settings(std::move(s)) {}

  /// Raised once, when the bar is full.
  engine::Event<> onComplete;

  /// Raises the target by `amount` in steps of the fill increase, one every `eachStepDelay` seconds.
  void IncreaseProgressBar(float amount, float eachStepDelay);
  void SetProgressBarFillAmount(float amount);
  /// Shrinks the bar away and removes it.
  void DisableProgressBar();
  bool IsCompleted() const { return completed; }
  void SetPrepared(bool value) { prepared = value; }
  bool isPrepared() const { return prepared; }
  float fill() const;
  float fillAmount() const { return target; }

 private:
  void Tick() override;
  engine::Routine Raise(float amount, float eachStepDelay);

  Settings settings;
  float target = 0.0f;
  bool completed = false;
  bool prepared = false;
};

}  // namespace artschool
