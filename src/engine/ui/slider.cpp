/*
 * Turns a pointer position into a value between two limits, and draws that value by moving
 * anchors. Presses and drags go through FollowPointer into SetValue, so touch and code share the
 * same clamping and the same change event. ShowValue goes the other way, from value to picture.
 * The two must agree on axis and direction, or the handle would part from the finger.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/canvas.h"

namespace engine {

Slider::Slider(Settings s) : config(std::move(s)) { config.value = Clamp(config.value); }

// The limits are sorted first because std::clamp needs its low bound below its high one, and min
// may be set above max.
float Slider::Clamp(float v) const {
  float lo = std::min(config.min, config.max), hi = std::max(config.min, config.max);
  v = std::clamp(v, lo, hi);
  return config.wholeNumbers ? std::round(v) : v;
}

// Works for reversed limits too: min 10, max 0 and value 4 give -6 / -10 = 0.6. Equal limits give
// 0 instead of a division by zero.
float Slider::normalizedValue() const {
  float span = config.max - config.min;
  return span == 0.0f ? 0.0f : (config.value - config.min) / span;
}

void Slider::SetValue(float v) {
  v = Clamp(v);
  // Compared after clamping, so dragging on past an end raises no further events.
  if (v == config.value) return;
  config.value = v;
  ShowValue();
  OnValueChanged(v);
}

void Slider::SetValueWithoutNotify(float v) {
  config.value = Clamp(v);
  ShowValue();
}

void Slider::OnCreated() { ShowValue(); }

void Slider::ShowValue() {
  float n = normalizedValue();
  bool reversed = config.direction == Direction::RightToLeft || config.direction == Direction::TopToBottom;
  int axis = config.direction == Direction::LeftToRight || config.direction == Direction::RightToLeft ? 0 : 1;
  // Right to left at 0.25 gives 0.75, and the fill then spans 0.75 to 1.
  float at = reversed ? 1.0f - n : n;
  if (RectTransform* fill = config.fill.get()) {
    glm::vec2 lo(0.0f), hi(1.0f);
    if (reversed) {
      lo[axis] = at;
    } else {
      hi[axis] = at;
    }
    fill->SetAnchors(lo, hi);
  }
  if (RectTransform* handle = config.handle.get()) {
    glm::vec2 lo(0.0f), hi(1.0f);
    // Equal anchors pin the handle to one point along the bar, while across it the handle keeps
    // the full stretch.
    lo[axis] = hi[axis] = at;
    handle->SetAnchors(lo, hi);
  }
}

void Slider::FollowPointer(glm::vec2 screen) {
  const Canvas* canvas = rect().canvas();
  RectTransform* track = &rect();
  // Anchors are fractions of the parent's rectangle, so the pointer has to be measured in that
  // same rectangle.
  if (RectTransform* handle = config.handle.get()) {
    if (Object* p = handle->object().parent()) {
      if (auto* rt = p->Get<RectTransform>()) track = rt;
    }
  }
  glm::vec2 local;
  if (!canvas || !canvas->ScreenToLocal(track->transform(), screen, local)) return;
  Rect r = track->rect();
  int axis = config.direction == Direction::LeftToRight || config.direction == Direction::RightToLeft ? 0 : 1;
  // A track with no length would mean dividing by zero below.
  if (r.size[axis] <= 0.0f) return;
  float n = std::clamp((local[axis] - r.min[axis]) / r.size[axis], 0.0f, 1.0f);
  if (config.direction == Direction::RightToLeft || config.direction == Direction::TopToBottom) n = 1.0f - n;
  SetValue(config.min + (config.max - config.min) * n);
}

void Slider::OnPointerDown(PointerEventData& e) {
  if (!IsInteractable()) return;
  Press(config.motion);
  PlayInterfaceSound(config.sound);
  FollowPointer(e.position);
}

void Slider::OnPointerUp(PointerEventData&) { Release(config.motion); }

void Slider::OnBeginDrag(PointerEventData& e) {
  if (IsInteractable()) FollowPointer(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
  if (IsInteractable()) FollowPointer(e.position);
}

void Slider::OnEndDrag(PointerEventData&) {}

}  // namespace engine
