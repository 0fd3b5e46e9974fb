#include "minigames/garage/engine/engine_dirt.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"

namespace garage {

void EngineDirt::OnSceneStart() {
  color = settings.spriteRenderer->color();
}

void EngineDirt::Enable() {
  settings.boxCollider2D->SetEnabled(true);
}

engine::Routine EngineDirt::Cleaning(float value) {
  while (true) {
    if (color.a <= 0.0f) {
      cleaningRoutine = engine::RoutineHandle{};
      co_return;
    }
    color.a = std::clamp(color.a - value, 0.0f, 1.0f);
    settings.spriteRenderer->SetColor(color);
    if (color.a <= 0.0f) {
      // Switching the collider off tells the nozzle it left; the routine is ending by itself, so
      // that must not stop it from inside.
      cleaningRoutine = engine::RoutineHandle{};
      settings.boxCollider2D->SetEnabled(false);
      OnClean(*this);
    }
    co_await engine::NextFrame{};
  }
}

void EngineDirt::StartCleaning(float value) { cleaningRoutine = StartRoutine(Cleaning(value)); }

void EngineDirt::StopCleaning() {
  if (cleaningRoutine.running()) StopRoutine(cleaningRoutine);
  cleaningRoutine = engine::RoutineHandle{};
}

engine::BoxCollider2D* EngineDirt::collider() const { return settings.boxCollider2D.get(); }

}  // namespace garage
