/*
 * Runs per-frame upkeep for two visuals: a cover that takes raycasts only above 0.01 alpha, and a
 * ring that follows the state of the action point above it.
 */
#include "minigames/vet/screen_cover.h"

#include "engine/ui/graphic.h"

namespace vet {

void ScreenCover::Tick() {
  if (auto* graphic = Get<engine::Graphic>()) graphic->SetRaycastTarget(graphic->color().a > 0.01f);
}

}  // namespace vet

#include <cmath>

#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/framework/interaction/action_point_base.h"

namespace vet {

void SpotRing::Tick() {
  auto* ring = Get<engine::SpriteRenderer>();
  auto* spot = object().GetInParent<minigames::ActionPointBase>();
  if (!ring || !spot) return;
  bool waiting = spot->IsInteractable() && !spot->IsCompleted();
  ring->SetEnabled(waiting);
  if (!waiting) return;
  time += engine::Time::delta();
  // The scale swings between 0.92 and 1.08 about every 1.57 seconds.
  transform().SetLocalScale(1.0f + 0.08f * std::sin(time * 4.0f));
}

}  // namespace vet
