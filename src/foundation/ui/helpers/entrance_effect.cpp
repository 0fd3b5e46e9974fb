/*
 * Starts a scale tween on activation through a zero-delay call, which does nothing if the
 * component is gone.
 */
#include "foundation/ui/helpers/entrance_effect.h"

namespace foundation {

void EntranceEffect::OnActivated() {
  if (!object().activeSelf() || settings.effect != Effect::PUMP_ON_ENABLED) return;
  engine::tween::DelayedCall(0.0f, [self = engine::Ref<EntranceEffect>(*this)] { self.IfAlive([](EntranceEffect& e) { e.AnimatePump(); }); });
}

void EntranceEffect::AnimatePump() {
  // An unfinished pop would fight over the same scale.
  engine::tween::Cancel(popTween_);
  transform().SetLocalScale(0.0f);
  popTween_ = engine::tween::ScaleTo(transform(), 1.0f, kPopSeconds).Ease(engine::Ease::OutElastic).id();
}

}  // namespace foundation
