#pragma once
// Tweens for interface values, beside the transform tweens of the core:
//   tween::Fade(backdrop, 0.5f, 0.3f);  tween::Fill(bar, 1.0f, 2.0f);  tween::AnchorMove(panel, {0, -40}, 0.4f);
// Each dies with the thing it moves. The interface usually runs in real time: add .Unscaled().
#include "engine/core/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine::tween {

inline Tween Fade(Graphic& g, float to, float duration) {
  return To(g, [&g] { return g.alpha(); }, [&g](float a) { g.SetAlpha(a); }, to, duration);
}

inline Tween Fade(CanvasGroup& group, float to, float duration) {
  return To(group, [&group] { return group.alpha(); }, [&group](float a) { group.SetAlpha(a); }, to, duration);
}

inline Tween Fill(Image& image, float to, float duration) {
  return To(image, [&image] { return image.fillAmount(); }, [&image](float a) { image.SetFillAmount(a); }, to, duration);
}

/// Moves the anchored position.
inline Tween AnchorMove(RectTransform& rect, glm::vec2 to, float duration) {
  return To(rect, [&rect] { return rect.anchoredPosition(); }, [&rect](glm::vec2 p) { rect.SetAnchoredPosition(p); }, to,
            duration);
}

}  // namespace engine::tween
