/*
 * Fires the completion event after the set number of seconds, testing its reference first so that
 * a canvas already gone is skipped.
 */
#include "foundation/startup/vambra_loading_canvas.h"

#include "engine/core/tween.h"

namespace foundation {

void VambraLoadingCanvas::OnSceneStart() {
  engine::Ref<VambraLoadingCanvas> self(*this);
  engine::tween::DelayedCall(static_cast<float>(settings.defaultLoadingTime), [self] {
    if (self) self->onAnimationComplete();
  });
}

}  // namespace foundation
