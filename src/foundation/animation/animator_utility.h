#pragma once
// Questions the game asks of an animator's first layer: which state plays, whether a transition
// runs, and a routine that calls back once a state has played through (the fire car waits on it).
#include <functional>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace engine {
class Animator;
}

namespace foundation {

class AnimatorUtility {
 public:
  /// Playing, and the current state is the one named.
  static bool CheckIfANimationPlaying(const std::string& animationName, engine::Animator& animator);
  /// The current state's length in seconds is above its normalised time; the two are compared as
  /// plain numbers, as the callers have always relied on.
  static bool AnimatorIsPlaying(engine::Animator& animator);
  static bool IsInTransition(engine::Animator& animator, const std::string& transitionName);
  static bool IsInTransition(engine::Animator& animator);

  /// Calls `Oncomplete` in the frame the state named `CurrentAnim` reaches 0.99 of a pass, or once
  /// the pass it was in when the routine began is over (a short clip can step past 0.99), or at once
  /// when another state plays. The caller starts it on one of its own components.
  static engine::Routine CheckAnimationCompleted(std::string CurrentAnim, engine::Ref<engine::Animator> animator,
                                                 std::function<void()> Oncomplete);
};

}  // namespace foundation
