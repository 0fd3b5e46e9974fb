#pragma once
// The car's side window: broken when the car comes in; the broken glass goes to the bin and a new
// pane of the car's own kind goes in.
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace engine {
class BoxCollider2D;
class SpriteRenderer;
}  // namespace engine

namespace minigames {
class InteractableElement;
}

namespace garage {

/// The kind of a car's window glass.
enum class GarageCarType : int { Car1 = 0, Car2 = 1, Car3 = 2 };

class CarWindow : public engine::Component {
 public:
  struct Settings {
    engine::Ref<engine::SpriteRenderer> glass{};
    GarageCarType garageCarType = GarageCarType::Car1;
    engine::Ref<minigames::InteractableElement> brokenGlass{};
  };

  static constexpr float kSettleSeconds = 1.0f;

  CarWindow() = default;
  explicit CarWindow(Settings s) : settings(std::move(s)) {}

  void ShowBrokenGlass();
  /// Lays the new pane into the frame, then reports the window mended.
  void MoveToCenter(engine::Transform& newGlass);
  /// Whether the empty frame takes a new pane.
  void SetActive(bool active);

  minigames::InteractableElement* BrokenGlass() const { return settings.brokenGlass.get(); }
  engine::SpriteRenderer* Glass() const { return settings.glass.get(); }
  GarageCarType garageCarType() const { return settings.garageCarType; }
  /// The middle of the window frame in the world, where a new pane goes.
  glm::vec3 Middle() const;

  engine::Event<> Changed;

 private:
  void OnCreated() override;
  void OnTriggerEnter(engine::Collider& other) override;

  Settings settings;
  engine::Ref<engine::BoxCollider2D> collider2D;
  bool changing = false;
};

}  // namespace garage
