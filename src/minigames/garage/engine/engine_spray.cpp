/*
 * Turns the nozzle's trigger contacts into cleaning: while active, touching a smudge starts its
 * fading by cleaningMultiplier a frame, and leaving it stops the fading with the opacity reached
 * so far kept.
 */
#include "minigames/garage/engine/engine_spray.h"

#include "engine/physics/collider.h"
#include "minigames/garage/engine/engine_dirt.h"

namespace garage {

void EngineSpray::TriggerEntered(engine::Collider& other) {
  if (!isActive) return;
  if (auto* dirt = other.object().Get<EngineDirt>()) dirt->StartCleaning(cleaningMultiplier);
}

void EngineSpray::TriggerExited(engine::Collider& other) {
  if (!isActive) return;
  if (auto* dirt = other.object().Get<EngineDirt>()) dirt->StopCleaning();
}

}  // namespace garage
