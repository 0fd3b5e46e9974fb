/*
 * Drives the spray can: a drag switches its paint particles on, keeps the sound going and switches
 * them off at the end.
 */
#include "minigames/garage/body/spray.h"

#include "engine/physics/collider.h"
#include "minigames/garage/garage.h"

namespace garage {

// Looked up on first use and then kept; the result is null when the object has no such collider,
// which EnableSpray allows for.
engine::BoxCollider2D* Spray::BoxCollider2D() {
  if (!box) {
    if (auto* found = Get<engine::BoxCollider2D>()) box = *found;
  }
  return box.get();
}

void Spray::EnableSpray(bool enabled) {
  SetEnabled(enabled);
  if (auto* b = BoxCollider2D()) b->SetEnabled(enabled);
}

void Spray::SetActiveParticles(bool active) {
  parts.particleSystem->SetActive(active);
}

void Spray::HandleBeginDrag() {
  InteractableElement::HandleBeginDrag();
  SetActiveParticles(true);
  OnBeginDragEvent();
}

void Spray::HandleDrag() {
  InteractableElement::HandleDrag();
  Garage::PlaySound("Spraying");
}

void Spray::HandleEndDrag() {
  InteractableElement::HandleEndDrag();
  SetActiveParticles(false);
}

}  // namespace garage
