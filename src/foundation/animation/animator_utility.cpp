/*
 * Reads an animator's state, clock and transition to answer yes-or-no questions, and polls that
 * clock once a frame to tell when a named state has played through.
 */
#include "foundation/animation/animator_utility.h"

#include <cmath>

#include "engine/animation/animator.h"

namespace foundation {
namespace {

constexpr double kPassDone = 0.99;

}  // namespace

bool AnimatorUtility::CheckIfANimationPlaying(const std::string& animationName, engine::Animator& animator) {
  return AnimatorIsPlaying(animator) && animator.state() == animationName;
}

bool AnimatorUtility::AnimatorIsPlaying(engine::Animator& animator) {
  return animator.stateLength() > animator.normalisedTime();
}

bool AnimatorUtility::IsInTransition(engine::Animator& animator, const std::string& transitionName) {
  return animator.transitionDuration() > 0.0f && animator.transitionName() == transitionName;
}

bool AnimatorUtility::IsInTransition(engine::Animator& animator) {
  return animator.inTransition() && animator.transitionDuration() > 0.0f;
}

// The name and callback are taken by value so that they live in the coroutine's frame across its
// waits; a reference could dangle by the next frame.
engine::Routine AnimatorUtility::CheckAnimationCompleted(std::string CurrentAnim, engine::Ref<engine::Animator> animator,
                                                         std::function<void()> Oncomplete) {
  // The pass the state was in when we began; the state is done once a later one has begun.
  double firstPass = animator && animator->state() == CurrentAnim ? std::floor(animator->normalisedTime()) : 0.0;
  // The Ref is tested again after each wait, as the animator may be gone by then; the loop then
  // ends and the callback still runs.
  while (animator && animator->state() == CurrentAnim) {
    double t = animator->normalisedTime();
    // Begun at 2.4, firstPass is 2: a time of 2.995 ends the wait by its fraction, and a jump from
    // 2.95 to 3.02 ends it because 3 > 2.
    if (std::floor(t) > firstPass || t - std::floor(t) >= kPassDone) break;
    co_await engine::NextFrame{};
  }
  if (Oncomplete) Oncomplete();
}

}  // namespace foundation
