/*
 * Moves the can in, pours and moves it out again, using the same MoveTo for both slides. The point
 * where the scene placed the can is kept as its exit, and OnComplete is raised once it is back
 * there and hidden.
 */
#include "minigames/garage/engine/engine_oil_can.h"

#include "engine/core/tween.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/framework/interaction/action_point_base.h"
#include "minigames/garage/garage.h"
#include "minigames/garage/station_sounds.h"

namespace garage {

void EngineOilCan::OnSceneStart() { startPoint = transform().position(); }

void EngineOilCan::MoveTo(glm::vec3 point, std::function<void()> onComplete) {
  if (!object().activeSelf()) object().SetActive(true);
  engine::tween::MoveTo(transform(), point, kMoveSeconds).Ease(engine::Ease::Linear).OnComplete([this, onComplete] {
    SetInteractable(true);
    // The resting position becomes the point just reached, not the one off to the side where the
    // slide began.
    defaultPosition = transform().position();
    if (onComplete) onComplete();
  });
}

void EngineOilCan::OnActionPointReached(minigames::ActionPointBase& point) {
  point.object().SetActive(false);
  parts.spriteRenderer->SetSprite(parts.canOpen);
  ActionItemBase::OnActionPointReached(point);
}

void EngineOilCan::PlayParticles(float duration) {
  parts.particles->SetActive(true);
  // After the stream stops come a 0.2 s wait and a 1.2 s slide, so a 2 s pour raises OnComplete
  // about 3.4 s after it starts.
  CallLater(*this, duration, [this] { CompleteParticlesHandler(); });
}

void EngineOilCan::CompleteParticlesHandler() {
  parts.particles->SetActive(false);
  // The pouring sound comes as the can closes, after the oil has run.
  Garage::PlaySound("OilPouring");
  parts.spriteRenderer->SetSprite(parts.canClose);
  CallLater(*this, kWaitBeforeLeaving, [this] {
    MoveTo(startPoint, [this] {
      object().SetActive(false);
      OnComplete();
    });
  });
}

}  // namespace garage
