#pragma once
// The jack that slides under the car: each tap on its handle pumps it, and after a few pumps the
// car tips up a little more with every tap until it is high enough to take the wheel off.
#include <functional>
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

class GarageCar;

/// The handle the child taps.
class JackHand : public engine::Component, public engine::PressListener {
 public:
  engine::Event<> OnClicked;

 private:
  void MousePressed() override { OnClicked(); }
};

/// The jack's lever, which turns a notch on every tap.
class JackArm : public engine::Component {
 public:
  struct Settings {
    engine::Ref<JackHand> jackHand{};
    float stepAngleRotation = 10.0f;
    engine::Ref<engine::Object> jackArmHolder{};
    engine::Ref<engine::Object> jackHeadHolder{};
    engine::Ref<engine::Object> jackArm{};
    engine::Ref<engine::Object> jackHead{};
  };
  static constexpr float kTurnSeconds = 0.5f;

  JackArm() = default;
  explicit JackArm(Settings s) : settings(std::move(s)) {}

  void Init();
  void Rotate();

 private:
  Settings settings;
};

class JackController : public engine::Component {
 public:
  struct Settings {
    engine::Ref<engine::Armature> armature{};
    engine::Ref<JackArm> jackArm{};
    engine::Ref<JackHand> jackHand{};
    float upAngle = 2.0f;
    int upAfterStage = 2;
    int completeStage = 5;
    engine::Ref<minigames::Helper> pointer{};
    engine::Ref<engine::Object> pointerPositioner{};
  };

  static constexpr float kSlideSeconds = 1.0f;
  static constexpr float kHintDelay = 0.1f;
  static constexpr float kTiltSeconds = 0.5f;

  JackController() = default;
  explicit JackController(Settings s);

  void Activate(GarageCar& car);
  void Hide();
  void FlipX(bool state);
  void PlayAnimation(const std::string& name, bool looping, std::function<void()> callback);
  void MoveCarUp(int stage);

  int jackState() const { return taps; }
  bool isActive() const { return active; }

  /// The car is up.
  engine::Event<> Complete;

 private:
  void JackHand_OnClicked();
  void HandleEndHandDown();

  Settings settings;
  engine::Ref<GarageCar> garageCar;
  float xShowPosition = 0.0f;
  int taps = 0;
  int direction = 1;
  bool active = false;
};

}  // namespace garage
