/*
 * Chains two alpha tweens, up then down, on a panel held by handle.
 */
#include "minigames/framework/screen_flash.h"

#include "engine/core/tween.h"

namespace minigames {

void FlashPanel(engine::Image* panel, float peak, float seconds) {
  if (!panel) return;
  engine::Ref<engine::Image> ref = *panel;
  auto alpha = [ref](float a) {
    ref.IfAlive([a](engine::Image& i) {
      // The colour is read afresh at each step, so only its alpha changes; a destroyed panel is
      // skipped.
      engine::Color c = i.color();
      c.a = a;
      i.SetColor(c);
    });
  };
  engine::tween::Sequence()
      .Append(engine::tween::Value<float>(0.0f, peak, seconds * 0.5f, alpha))
      .Append(engine::tween::Value<float>(peak, 0.0f, seconds * 0.5f, alpha));
}

}  // namespace minigames
