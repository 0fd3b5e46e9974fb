#pragma once
// A charging clamp, plus or minus. The finger carries it (it rises no higher than the top of the
// battery's bay) onto the terminal of its own sign, where it bites on; let go anywhere else and it
// jumps back.
#include <glm/vec3.hpp>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/input/pointer_events.h"
#include "minigames/garage/battery/energy_point.h"

namespace engine {
class SpriteRenderer;
}

namespace garage {

class Clamp : public engine::Component, public engine::PressListener {
 public:
  struct Settings {
    /// Shown once the clamp bites on its terminal.
    engine::Ref<engine::Object> attachedClamp{};
    /// How far above the terminal's foot the clamp comes to rest.
    float attachedY = 0.0f;
    garage::EnergyPointType energyPointType = garage::EnergyPointType::Minus;
  };

  static constexpr float kAttachSeconds = 0.5f;
  /// Above this world height the finger can pull the clamp down but no further up.
  static constexpr float kCeiling = -1.0f;

  Clamp() = default;
  explicit Clamp(Settings s) : settings(std::move(s)) {}

  void Show() { object().SetActive(true); }
  void MoveToPoint(glm::vec3 position);
  void SetToEnergyPoint();
  void Freeze() { move = false; }
  void SetSpriteOrder(int order);

  garage::EnergyPointType EnergyPointType() const { return settings.energyPointType; }
  bool isMoving() const { return move; }
  bool isComplete() const { return complete; }
  glm::vec3 startPosition() const { return startPos; }

  engine::Event<> Complete;
  engine::Event<> OnMove;

 private:
  void OnActivated() override;
  void Tick() override;
  void MousePressed() override;
  void MouseReleased() override;

  Settings settings;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  bool started = false;
  bool move = false;
  bool complete = false;
  glm::vec3 startPos{0.0f};
};

}  // namespace garage
