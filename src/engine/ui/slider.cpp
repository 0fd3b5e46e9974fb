#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/canvas.h"

namespace engine {

Slider::Slider(Settings s) : settings(std::move(s)) { settings.value = Clamp(settings.value); }

float Slider::Clamp(float v) const {
  float lo = std::min(settings.min, settings.max), hi = std::max(settings.min, settings.max);
  v = std::clamp(v, lo, hi);
  return settings.wholeNumbers ? std::round(v) : v;
}

float Slider::normalizedValue() const {
  float span = settings.max - settings.min;
  return span == 0.0f ? 0.0f : (settings.value - settings.min) / span;
}

void Slider::SetValue(float v) {
  v = Clamp(v);
  if (v == settings.value) return;
  settings.value = v;
  ShowValue();
  OnValueChanged(v);
}

void Slider::SetValueWithoutNotify(float v) {
  settings.value = Clamp(v);
  ShowValue();
}

void Slider::OnCreated() { ShowValue(); }

void Slider::ShowValue() {
  float n = normalizedValue();
  bool reversed = settings.direction == Direction::RightToLeft || settings.direction == Direction::TopToBottom;
  int axis = settings.direction == Direction::LeftToRight || settings.direction == Direction::RightToLeft ? 0 : 1;
  float at = reversed ? 1.0f - n : n;
  if (RectTransform* fill = settings.fill.get()) {
    glm::vec2 lo(0.0f), hi(1.0f);
    if (reversed) {
      lo[axis] = at;
    } else {
      hi[axis] = at;
    }
    fill->SetAnchors(lo, hi);
  }
  if (RectTransform* handle = settings.handle.get()) {
    glm::vec2 lo(0.0f), hi(1.0f);
    lo[axis] = hi[axis] = at;
    handle->SetAnchors(lo, hi);
  }
}

void Slider::FollowPointer(glm::vec2 screen) {
  const Canvas* canvas = rect().canvas();
  RectTransform* track = &rect();
  if (RectTransform* handle = settings.handle.get()) {
    if (Object* p = handle->object().parent()) {
      if (auto* rt = p->Get<RectTransform>()) track = rt;
    }
  }
  glm::vec2 local;
  if (!canvas || !canvas->ScreenToLocal(track->transform(), screen, local)) return;
  Rect r = track->rect();
  int axis = settings.direction == Direction::LeftToRight || settings.direction == Direction::RightToLeft ? 0 : 1;
  if (r.size[axis] <= 0.0f) return;
  float n = std::clamp((local[axis] - r.min[axis]) / r.size[axis], 0.0f, 1.0f);
  if (settings.direction == Direction::RightToLeft || settings.direction == Direction::TopToBottom) n = 1.0f - n;
  SetValue(settings.min + (settings.max - settings.min) * n);
}

void Slider::OnPointerDown(PointerEventData& e) {
  if (!IsInteractable()) return;
  Press(settings.motion);
  PlayInterfaceSound(settings.sound);
  FollowPointer(e.position);
}

void Slider::OnPointerUp(PointerEventData&) { Release(settings.motion); }

void Slider::OnBeginDrag(PointerEventData& e) {
  if (IsInteractable()) FollowPointer(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
  if (IsInteractable()) FollowPointer(e.position);
}

void Slider::OnEndDrag(PointerEventData&) {}

}  // namespace engine
