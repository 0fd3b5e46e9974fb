/*
 * Turns a fade setting into a target alpha and tweens the first drawable part found on the object.
 */
#include "foundation/ui/helpers/fader.h"

#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"

namespace foundation {

// Fade means fully opaque and Unfade fully clear, as for a cover laid over other things.
float Fader::AlphaFor(FadeSettings s) {
  switch (s) {
    case FadeSettings::Unfade: return 0.0f;
    case FadeSettings::Fade: return 1.0f;
    case FadeSettings::HalfTransparent: return HalfTransparent;
  }
  return 1.0f;
}

engine::Tween Fader::Fade(engine::Object& target, FadeSettings fadeToSettings, float /*fadeTime*/) {
  float alpha = AlphaFor(fadeToSettings);
  // The first match returns, so an object with both a canvas group and a graphic fades through the
  // group alone.
  if (auto* group = target.Get<engine::CanvasGroup>()) return engine::tween::Fade(*group, alpha, Duration);
  if (auto* graphic = target.Get<engine::Graphic>()) return engine::tween::Fade(*graphic, alpha, Duration);
  if (auto* sprite = target.Get<engine::SpriteRenderer>()) {
    // Reads the colour afresh at each step and replaces its alpha, so a tint changed meanwhile is
    // kept.
    return engine::tween::To(
        *sprite, [sprite] { return sprite->color().a; },
        [sprite](float a) { sprite->SetColor(sprite->color().WithAlpha(a)); }, alpha, Duration);
  }
  engine::log::Warning("{} draws nothing to fade", target.path());
  return {};
}

engine::Tween Fader::Fade(engine::RectTransform& target, FadeSettings fadeToSettings, float fadeTime) {
  return Fade(target.object(), fadeToSettings, fadeTime);
}

}  // namespace foundation
