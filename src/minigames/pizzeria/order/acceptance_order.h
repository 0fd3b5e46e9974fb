#pragma once
// The first stage: cars pass the shop window, the door opens, the friend walks in and grows as it
// comes near, stops at the counter and talks. A tap anywhere makes it hold out a coin, the next
// takes it; once the coins have landed the order is taken.
#include <any>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "minigames/framework/state.h"

namespace engine {
class Armature;
}

namespace pizzeria {

/// The street behind the window: one car at a time drives from one end to the other.
class StreetView : public engine::Component {
 public:
  struct Settings {
    engine::Ref<engine::Object> point1{};
    engine::Ref<engine::Object> point2{};
    std::vector<engine::Template> cars{};
  };

  static constexpr float kCarSeconds = 3.0f;

  StreetView() = default;
  explicit StreetView(Settings s) : settings(std::move(s)) {}

  void StartGenerate() { GenerateCar(); }
  void GenerateCar();

 private:
  Settings settings;
};

class AcceptanceOrder : public minigames::State {
 public:
  struct ChangableValues {
    /// Seconds of the walk in.
    float speed = 3.0f;
    float waitBeforeOpenDoor = 1.5f;
    std::string walkingAnimation = "walking";
    int movingLayer = 4;
  };

  struct Settings {
    engine::Ref<StreetView> streetView{};
    /// Plays the door opening once.
    engine::Ref<engine::Armature> showAnimation{};
    std::string showClip = "door_open";
    engine::Ref<engine::Object> pointToMove{};
    ChangableValues changableValues{};
  };

  static constexpr float kBeforeWalk = 0.5f;

  AcceptanceOrder() = default;
  explicit AcceptanceOrder(Settings s) : settings(std::move(s)) {}

  void StartState(std::any args) override;
  void NextStep();
  void EndState() override;
  bool ended() const { return done; }

 private:
  void Tick() override;
  void WalkIn();

  Settings settings;
  bool done = false;
};

}  // namespace pizzeria
