/*
 * Scales the content between full size and a line of no width; the running tween's id is kept in
 * squeezing.
 */
#include "characters/card/pop_up_x_anim.h"

namespace characters {
namespace {

constexpr glm::vec3 kLine{0.0f, 1.0f, 0.0f};

}  // namespace

void PopUpXAnim::Show() {
  engine::RectTransform* content = _content.get();
  if (!content) return;
  // Without this, a closing tween still running would pull against the opening one.
  engine::tween::Cancel(squeezing);
  content->transform().SetLocalScale(kLine);
  squeezing = engine::tween::ScaleTo(content->transform(), glm::vec3(1.0f), kSqueezeSeconds).id();
}

void PopUpXAnim::Close() { Squeeze(); }

engine::TweenId PopUpXAnim::Squeeze() {
  engine::RectTransform* content = _content.get();
  if (!content) return 0;
  engine::tween::Cancel(squeezing);
  squeezing = engine::tween::ScaleTo(content->transform(), kLine, kSqueezeSeconds).id();
  return squeezing;
}

}  // namespace characters
