/*
 * Starts clips on the armature given to Init and, for counted or endless plays, schedules a
 * delayed call that starts the idle clip. Until Init has run, a play only logs a warning.
 */
#include "foundation/animation/armature_animator.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/tween.h"

namespace foundation {

void ArmatureAnimator::Init(engine::Armature& target) {
  armature = engine::Ref<engine::Armature>(target);
  PlayAnimation(settings.currentIdle, -1);
}

void ArmatureAnimator::PlayAnimation(const std::string& name, int playTimes) {
  if (!armature) {
    engine::log::Warning("{}: no armature to play \"{}\" on yet", object().path(), name);
    return;
  }
  armature->Play(name, playTimes);
  // The idle play passes -1 and leaves here, so a return to idle does not schedule another.
  if (playTimes < 0) return;
  // Whole milliseconds, as a timer counts them.
  int passes = playTimes > 0 ? playTimes : 1;
  // A clip of 0.5004 s played twice lasts 1000.8 ms, floored to 1000, so idle starts after 1.0 s.
  double milliseconds = std::floor(static_cast<double>(armature->Duration(name)) * passes * 1000.0);
  // A Ref rather than a bare pointer, as this component may be destroyed before the delay ends.
  engine::Ref<ArmatureAnimator> self(*this);
  engine::tween::DelayedCall(static_cast<float>(milliseconds / 1000.0), [self] {
    if (self) self->PlayAnimation(self->settings.currentIdle, -1);
  });
}

}  // namespace foundation
