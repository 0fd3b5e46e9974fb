#pragma once
// Jelvy's truck pump: the child drags the pipe end onto the pump's connector, then turns the
// valve three times, and the truck's hose has water.
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/input/pointer_events.h"

namespace engine {
class BoxCollider2D;
}
namespace minigames {
class Helper;
class InteractableElement;
}  // namespace minigames

namespace firestation {

/// The pump's wheel; it turns one step a tap, ignoring taps while it turns.
class Valve : public engine::Component, public engine::PressListener {
 public:
  struct Settings {
    int angle = -90;
  };
  static constexpr int kDone = 4;
  static constexpr float kTurnSeconds = 1.0f;

  Valve() = default;
  explicit Valve(Settings s) : settings(s) {}

  void SetActive(bool active);
  int step() const { return count; }

  engine::Event<> Complete;
  engine::Event<> OnPressed;

 private:
  void MousePressed() override;

  Settings settings;
  int count = 1;
  bool rotate = false;
};

class FirePump : public engine::Component {
 public:
  struct Settings {
    /// The hand shown at the valve once the pipe is in.
    engine::Ref<engine::Object> hand{};
    engine::Ref<minigames::InteractableElement> interactableElement{};
    engine::Ref<Valve> valve{};
    engine::Ref<engine::Object> targetConnect{};
  };

  FirePump() = default;
  explicit FirePump(Settings s) : settings(std::move(s)) {}

  void Show();
  void SetPointer(minigames::Helper& pointer) { pointerHelper = pointer; }
  const Settings& parts() const { return settings; }

  /// Declared for the scene's bindings; nothing raises it.
  engine::Event<> OnPressed;
  engine::Event<> OnConnected;

 private:
  void OnSceneStart() override;

  Settings settings;
  engine::Ref<minigames::Helper> pointerHelper{};
  /// The pipe end's own collider: off once the pipe is in.
  engine::Ref<engine::BoxCollider2D> interactableBox{};
};

}  // namespace firestation
