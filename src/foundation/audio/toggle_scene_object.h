#pragma once
// A switch drawn in the scene rather than on the interface (a lamp, a lever): a tap flips it and
// shows its on or its off picture. It starts untoggled, showing the on picture.
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/input/pointer_events.h"

namespace foundation {

class ToggleSceneObject : public engine::Component, public engine::PointerClickHandler {
 public:
  struct Settings {
    engine::Ref<engine::Object> onImage{};
    engine::Ref<engine::Object> offImage{};
  };

  explicit ToggleSceneObject(Settings settings) : settings(std::move(settings)) {}

  /// Raised with the new value after each flip.
  engine::Event<bool> onToggle;
  bool Enabled = false;

  /// When enabled: flips the switch and tells `onToggle`.
  void Clicked();
  bool IsToggled() const { return toggled_; }
  /// Shows the on picture while untoggled and the off picture while toggled.
  void IsToggled(bool value);

 private:
  void OnSceneStart() override;
  void OnPointerClick(engine::PointerEventData&) override { Clicked(); }

  Settings settings;
  bool toggled_ = false;
};

}  // namespace foundation
