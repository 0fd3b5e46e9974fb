/*
 * Gives controls their shared press motion, usable state and sound hook. Press and Release count
 * the fingers holding a control, and only the first down and the last up start tweens, both worked
 * out from one remembered rest scale. That scale is kept until the spring back completes or the
 * control is deactivated, whichever comes first.
 */
#include "engine/ui/control.h"

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"

namespace engine {
namespace {

std::function<void(std::string_view)>& SoundPlayer() {
  static std::function<void(std::string_view)> play;
  return play;
}

}  // namespace

void SetInterfaceSoundPlayer(std::function<void(std::string_view)> play) { SoundPlayer() = std::move(play); }

void PlayInterfaceSound(std::string_view name) {
  if (!name.empty() && SoundPlayer()) SoundPlayer()(name);
}

bool Control::IsInteractable() const { return Selectable::IsInteractable() && CanvasGroup::AllowsInteraction(object()); }

glm::vec2 Control::NavigationPoint() const {
  const Canvas* canvas = rect().canvas();
  // Without a canvas there is no screen mapping, so the base class decides; otherwise the midpoint
  // of two opposite corners is the centre, even when the rectangle is rotated.
  if (!canvas) return Selectable::NavigationPoint();
  auto c = rect().WorldCorners();
  return canvas->WorldToScreen((c[0] + c[2]) * 0.5f);
}

RectTransform& Control::rect() const {
  if (auto* rt = object().Get<RectTransform>()) return *rt;
  return object().Add<RectTransform>();
}

void Control::Press(const PressMotion& motion) {
  // The finger is counted even when the motion is off, so pressed() stays right and Release has
  // something to undo.
  if (holders++ > 0 || !motion.enabled) return;
  // A press during the spring back finds the scale partway, so the rest scale recorded earlier is
  // kept; reading it again here would let the control drift in size.
  if (!restKnown) {
    restScale = transform().localScale();
    restKnown = true;
  }
  tween::Cancel(squashTween);
  glm::vec3 squashed = restScale * glm::vec3(motion.squash, 1.0f);
  squashTween = tween::ScaleTo(transform(), squashed, motion.squashSeconds).Ease(Ease::OutQuad).Unscaled().Owner(object()).id();
}

void Control::Release(const PressMotion& motion) {
  // The zero check comes first because OnDeactivated resets the count, and a late Release must not
  // take it below zero.
  if (holders == 0 || --holders > 0 || !motion.enabled || !restKnown) return;
  // A tap shorter than the squash still shows it whole before the spring back.
  bool stillSquashing = tween::IsRunning(squashTween);
  tween::Cancel(squashTween);
  glm::vec3 squashed = restScale * glm::vec3(motion.squash, 1.0f);
  auto back = tween::ScaleTo(transform(), restScale, motion.releaseSeconds).Ease(Ease::OutBack).Unscaled();
  if (stillSquashing) {
    squashTween = tween::Sequence()
                      .Append(tween::ScaleTo(transform(), squashed, motion.squashSeconds).Ease(Ease::OutQuad))
                      .Append(back)
                      .Unscaled()
                      .Owner(object())
                      .OnComplete(Settled())
                      .id();
  } else {
    squashTween = back.Owner(object()).OnComplete(Settled()).id();
  }
}

std::function<void()> Control::Settled() {
  // The callback holds a Ref rather than a raw pointer and checks it, since the control may be
  // gone when the tween completes.
  return [self = Ref<Control>(*this)] {
    if (Control* c = self.get()) c->restKnown = false;
  };
}

void Control::LateTick() {
  int usable = IsInteractable() ? 1 : 0;
  // The stored state starts at -1, which matches neither 0 nor 1, so the first tick reports it.
  if (usable == shownUsable) return;
  shownUsable = usable;
  ShowUsable(usable == 1);
}

void Control::OnDeactivated() {
  // Put away mid-press (a popup closing under a finger): it comes back at rest.
  if (restKnown) {
    tween::Cancel(squashTween);
    transform().SetLocalScale(restScale);
    restKnown = false;
  }
  holders = 0;
}

}  // namespace engine
