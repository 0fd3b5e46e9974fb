/*
 * Fades the lit picture from its current colour to opaque white and back, then reports to the
 * caller.
 */
#include "minigames/garage/battery/battery_lamp.h"

#include "engine/core/tween.h"
#include "engine/render/sprite_renderer.h"

namespace garage {

void BatteryLamp::ActivateLamp(std::function<void()> onComplete) {
  engine::SpriteRenderer* lit = &*settings.spriteRendererOfActivatedLamp;
  engine::Ref<engine::SpriteRenderer> target = *lit;
  engine::Color from = lit->color();
  const engine::Color to{1.0f, 1.0f, 1.0f, 1.0f};
  float progress = 0.0f;
  // Progress runs from 0 to 1 and the setter blends all four channels by it.
  engine::tween::To(
      *lit, [progress]() mutable { return progress; },
      // The tween dies with the lamp's picture, so the picture is there at every step.
      [target, from, to](float t) {
        target->SetColor({from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                          from.a + (to.a - from.a) * t});
      },
      1.0f, kPassSeconds)
      .Loops(settings.loopCount, engine::Loop::PingPong)
      .Ease(engine::Ease::OutExpo)
      .OnComplete([onComplete] {
        if (onComplete) onComplete();
      });
}

}  // namespace garage
