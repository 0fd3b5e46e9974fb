#pragma once
// Sits beside a cut-scene's timeline and tells the scene when the timeline has played to its end.
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace foundation {

class PlayableDirectorController : public engine::Component {
 public:
  /// Called by the timeline at its end.
  void AnimationDone() { animationDoneEvent(); }

  engine::Event<> animationDoneEvent;
};

}  // namespace foundation
