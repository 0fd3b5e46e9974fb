#pragma once
// The oil can: it slides in, the child drags it onto the engine's filler, it pours, closes and
// slides away again.
#include <functional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "minigames/framework/interaction/action_item_base.h"

namespace engine {
class SpriteRenderer;
}

namespace garage {

class EngineOilCan : public minigames::ActionItemBase {
 public:
  struct Parts {
    engine::Ref<engine::SpriteRenderer> spriteRenderer{};
    /// The stream of oil while pouring.
    engine::Ref<engine::Object> particles{};
    std::string canOpen = "garage/item_oil_can";
    std::string canClose = "garage/item_oil_can";
  };

  static constexpr float kMoveSeconds = 1.2f;
  static constexpr float kWaitBeforeLeaving = 0.2f;

  EngineOilCan(Settings s, Parts parts) : ActionItemBase(std::move(s)), parts(std::move(parts)) {}

  /// Slides to `point`, then waits there to be dragged.
  void MoveTo(glm::vec3 point, std::function<void()> onComplete);
  void OnActionPointReached(minigames::ActionPointBase& point) override;
  void PlayParticles(float duration);
  void CompleteParticlesHandler();

  engine::Event<> OnComplete;

 private:
  void OnSceneStart() override;

  Parts parts;
  glm::vec3 startPoint{0.0f};
};

}  // namespace garage
