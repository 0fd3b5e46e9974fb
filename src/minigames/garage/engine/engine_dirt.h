#pragma once
// A smudge of grease on the engine. It fades a little every frame the spray touches it, and is
// gone once it is clear.
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/render/color.h"

namespace engine {
class BoxCollider2D;
class SpriteRenderer;
}  // namespace engine

namespace garage {

class EngineDirt : public engine::Component {
 public:
  struct Settings {
    engine::Ref<engine::SpriteRenderer> spriteRenderer{};
    engine::Ref<engine::BoxCollider2D> boxCollider2D{};
  };

  EngineDirt() = default;
  explicit EngineDirt(Settings s) : settings(std::move(s)) {}

  void Enable();
  /// Takes `value` off the smudge's opacity every frame until it is clear.
  engine::Routine Cleaning(float value);
  void StartCleaning(float value);
  void StopCleaning();

  float alpha() const { return color.a; }
  bool cleaning() const { return cleaningRoutine.running(); }
  engine::BoxCollider2D* collider() const;

  engine::Event<EngineDirt&> OnClean;

 private:
  void OnSceneStart() override;

  Settings settings;
  engine::Color color{};
  engine::RoutineHandle cleaningRoutine{};
};

}  // namespace garage
