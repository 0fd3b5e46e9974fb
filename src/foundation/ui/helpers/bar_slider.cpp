#include "foundation/ui/helpers/bar_slider.h"

#include "engine/ui/ui_builders.h"

namespace foundation {

engine::Slider& MakeBarSlider(engine::Object& parent, float width, std::string name) {
  engine::Image& track = engine::MakePanel(parent, "ui/slider_track", {width, 0.0f}, std::move(name));
  track.rect().SetSizeDelta({width, track.NativeSize().y});
  engine::Image& fill = engine::MakePanel(track.object(), "ui/slider_fill", {0.0f, 0.0f}, "Fill");
  fill.rect().Set({.anchorMin = {0, 0}, .anchorMax = {1, 1}, .pivot = {0, 0.5f}, .anchoredPosition = {0, 0}, .sizeDelta = {0, 0}});
  fill.SetRaycastTarget(false);
  // The knob's stretch is inset by half a knob, so at either end the knob stays on the bar.
  engine::RectTransform& knobArea = engine::MakeRect(track.object(), "Knob Area");
  engine::Image& knob = engine::MakeImage(knobArea.object(), "ui/slider_knob", "Knob");
  const float inset = knob.NativeSize().x / 2;
  knobArea.Stretch({inset, 0.0f, inset, 0.0f});
  // The knob stands taller than the bar it rides on.
  knob.rect().Set({.anchorMin = {0, 0}, .anchorMax = {0, 1}, .pivot = {0.5f, 0.5f}, .anchoredPosition = {0, 0},
                   .sizeDelta = {knob.NativeSize().x, knob.NativeSize().y - track.NativeSize().y}});
  return track.object().Add<engine::Slider>(
      engine::Slider::Settings{.min = 0.0f, .max = 1.0f, .value = 1.0f, .fill = fill.rect(), .handle = knob.rect(), .sound = ""});
}

}  // namespace foundation
