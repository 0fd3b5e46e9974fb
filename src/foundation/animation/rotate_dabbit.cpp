/*
 * Negates the current local x scale with a zero-length tween: 1.5 becomes -1.5, and the next entry
 * brings it back.
 */
#include "foundation/animation/rotate_dabbit.h"

#include "engine/core/tween.h"

namespace foundation {

void RotateDabbit::OnEnter(engine::Animator& animator, const std::string& /*state*/) {
  engine::Transform& t = animator.transform();
  engine::tween::ScaleX(t, -t.localScale().x, 0.0f);
}

}  // namespace foundation
