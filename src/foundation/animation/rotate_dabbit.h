#pragma once
// Hung on an animator state: entering the state mirrors the friend at once, so a turn clip drawn
// facing one way plays the other way the next time round.
#include <string>

#include "engine/animation/animator.h"

namespace foundation {

class RotateDabbit : public engine::StateHook {
 public:
  void OnEnter(engine::Animator& animator, const std::string& state) override;
};

}  // namespace foundation
