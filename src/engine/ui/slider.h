#pragma once
// A slider: a value picked by dragging a handle along a bar (music volume, a colour's shade).
// Pressing the bar jumps the value there; dragging follows the finger. The fill and the handle
// follow the value.
#include <string>

#include "engine/core/event.h"
#include "engine/input/pointer_events.h"
#include "engine/ui/control.h"

namespace engine {

class Slider : public Control, public PointerDownHandler, public PointerUpHandler, public BeginDragHandler,
               public DragHandler, public EndDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  struct Settings {
    float min = 0.0f;
    float max = 1.0f;
    float value = 0.0f;
    bool wholeNumbers = false;
    Direction direction = Direction::LeftToRight;
    /// Stretched from the start of the bar to the value.
    Ref<RectTransform> fill{};
    /// Sits at the value; its parent is the stretch it moves along (the slider itself if none).
    Ref<RectTransform> handle{};
    PressMotion motion{.squash = {1.0f, 1.0f}};
    std::string sound = "click";
  };

  Slider() = default;
  explicit Slider(Settings s);

  Event<float> OnValueChanged;

  float value() const { return config.value; }
  float normalizedValue() const;
  /// Raises OnValueChanged when the value changes.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);

 private:
  void OnCreated() override;
  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;

  float Clamp(float v) const;
  void FollowPointer(glm::vec2 screen);
  void ShowValue();

  Settings config;
};

}  // namespace engine
