#pragma once
// The car's wheels as the wheel station sees them: one of them is flat, held on by screws that
// a wrench loosens one at a time until the flat tyre drops off and rolls away.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/input/pointer_events.h"

namespace engine {
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

namespace minigames {
class Helper;
}

namespace garage {

/// Which wheel is flat, as seen from the side.
enum class WheelType : int { Left = 0, Right = 1 };

/// One wheel of the car picture.
struct Wheel {
  engine::Ref<engine::Object> wheelModel{};
  engine::Ref<engine::Object> jantModel{};
  /// The screws drawn on this wheel.
  std::vector<engine::Ref<engine::Object>> screwsInAnimation{};

  engine::Object* WheelModel() const { return wheelModel.get(); }
  engine::Object* JantModel() const { return jantModel.get(); }
  const std::vector<engine::Ref<engine::Object>>& ScrewsInAnimation() const { return screwsInAnimation; }
};

class Screw : public engine::Component {
 public:
  struct Settings {
    /// One picture per loosening stage, the tight one first.
    std::vector<std::string> screwStages{};
    engine::Ref<engine::SpriteRenderer> spriteRenderer{};
    engine::Ref<engine::Rigidbody2D> rigidbody{};
  };

  Screw() = default;
  explicit Screw(Settings s) : settings(std::move(s)) {}

  void Show() { object().SetActive(true); }
  void HandlePressed();
  int stage() const { return currentStage; }

  engine::Event<> Unscrew;

 private:
  Settings settings;
  int currentStage = 0;
};

class Wrench : public engine::Component, public engine::PressListener {
 public:
  static constexpr float kTurnDegrees = 50.0f;
  static constexpr float kTurnSeconds = 0.5f;

  void SetCurrentScrew(Screw& screw);
  void Destroy() { object().Destroy(); }
  bool isActive() const { return active; }

  engine::Event<> OnClick;

 private:
  void MousePressed() override;
  void Unscrew();

  engine::Ref<Screw> screw;
  bool active = false;
};

/// The flat tyre once it is off: it drops, then spins away to the right.
class BrokenWheel : public engine::Component {
 public:
  void MoveOut();
  engine::Event<> MovedOut;
};

class Wheels : public engine::Component {
 public:
  struct Settings {
    std::vector<Wheel> wheels{};
    std::function<Wrench&(engine::Object& parent)> wrench{};
    std::vector<engine::Ref<Screw>> screws{};
    std::function<BrokenWheel&(engine::Object& parent)> brokenWheel{};
    /// The tyre as drawn when it is flat, and when it is whole again.
    std::string flatTyre = "garage/car_wheel_flat";
    std::string roundTyre = "garage/car_wheel";
  };

  Wheels() = default;
  explicit Wheels(Settings s) : settings(std::move(s)) {}

  void Init();
  void ActiveScrewObjects();
  void InstantiateWrenchScrew(Screw& screw);
  void HandleUnscrew();
  void ResetBrokenWheel();
  void SetTyre(const std::string& sprite);

  const Wheel& CurrentWheel() const { return settings.wheels.at(static_cast<size_t>(currentWheelType)); }
  WheelType CurrentWheelType() const { return currentWheelType; }
  const Wheel& GetWheel(size_t index) const { return settings.wheels.at(index); }
  const std::vector<engine::Ref<Screw>>& screws() const { return settings.screws; }
  Wrench* wrench() const { return currentWrench.get(); }

  engine::Event<> Unscrew;
  engine::Event<> MovedOut;

 private:
  Settings settings;
  engine::Ref<minigames::Helper> handHelper;
  engine::Ref<Wrench> currentWrench;
  /// The flat one.
  WheelType currentWheelType = WheelType::Left;
  size_t screwIndex = 0;
};

}  // namespace garage
