#pragma once
// The floor pump of the wheel close-up: each press pushes its handle down and fills the tyre a
// step; when the tyre is full the pump rolls away.
#include <string>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/input/pointer_events.h"

namespace engine {
class Armature;
}

namespace minigames {
class Helper;
}

namespace garage {

class FixWheel;

class Bumbler : public engine::Component, public engine::PressListener {
 public:
  struct Settings {
    engine::Ref<engine::Armature> armature{};
    std::string downAnimationName = "down";
    int clickCount = 6;
    engine::Ref<engine::Object> finishPoint{};
    engine::Ref<minigames::Helper> pointerHelper{};
    engine::Ref<engine::Object> pointerPositioner{};
    float hidingTime = 1.2f;
  };

  static constexpr float kHintDelay = 0.5f;

  Bumbler() = default;
  explicit Bumbler(Settings s) : settings(std::move(s)) {}

  void Init(FixWheel& wheel);
  void ChangeWheelState();
  void Hide();
  int clicked() const { return strokes; }

  engine::Event<> OnComplete;

 private:
  void MousePressed() override;

  Settings settings;
  engine::Ref<FixWheel> wheel;
  bool isClicked = false;
  int strokes = 0;
};

}  // namespace garage
