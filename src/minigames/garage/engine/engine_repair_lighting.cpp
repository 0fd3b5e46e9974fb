/*
 * Fades two sprites at once, the light to full white and the dark one to black at the chosen
 * opacity, each starting from the colour it has when Show is called.
 */
#include "minigames/garage/engine/engine_repair_lighting.h"

#include "engine/core/tween.h"
#include "engine/render/sprite_renderer.h"

namespace garage {

namespace {
engine::Color Blend(engine::Color a, engine::Color b, float t) {
  // Plain linear mix: an alpha going from 0.0 to 0.6 is 0.3 at t = 0.5.
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

engine::Tween TintTo(engine::SpriteRenderer& sprite, engine::Color to, float seconds) {
  engine::Ref<engine::SpriteRenderer> target = sprite;
  engine::Color from = sprite.color();
  float progress = 0.0f;
  // The getter only supplies the start, 0. Each step mixes anew from the saved first colour, so
  // rounding does not build up.
  return engine::tween::To(
      sprite, [progress]() mutable { return progress; },
      // The tween dies with the picture, so the picture is there at every step.
      [target, from, to](float t) { target->SetColor(Blend(from, to, t)); },
      1.0f, seconds);
}
}  // namespace

void EngineRepairLighting::Show(std::function<void()> onComplete) {
  object().SetActive(true);
  TintTo(*settings.light, engine::Color{1.0f, 1.0f, 1.0f, 1.0f}, settings.showingTime);
  // Both fades last equally long, so the end of this one stands for both.
  TintTo(*settings.dark, engine::Color{0.0f, 0.0f, 0.0f, settings.valueOfDark}, settings.showingTime).OnComplete([onComplete] {
    if (onComplete) onComplete();
  });
}

}  // namespace garage
