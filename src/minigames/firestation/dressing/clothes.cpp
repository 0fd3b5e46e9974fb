/*
 * A garment released by the child first takes its spot as target, then the base class finishes the
 * release. Once the drop is reported, the garment snaps to the spot, tells its listeners and its
 * dresser, and hides its own picture.
 */
#include "minigames/firestation/dressing/clothes.h"

#include "engine/render/sprite_renderer.h"
#include "minigames/firestation/dressing/fireman_dressing.h"
#include "minigames/firestation/firestation_runner.h"
#include "minigames/framework/helper.h"

namespace firestation {

void Clothes::Init() {
  InteractableElement::Init();
  BeginDrag.Add(*this, [] { FirestationRunner::PlaySound("DragCloth"); });
}

void Clothes::HandleBeginDrag() { InteractableElement::HandleBeginDrag(); }

void Clothes::HandlePointerDown() {
  if (auto* helper = pointerHelper.get()) helper->Show(false);
}

void Clothes::HandPointerUp() {
  SetTarget(targetPoint.get());
  InteractableElement::HandPointerUp();
}

void Clothes::DroppedToTarget(engine::Transform& target) {
  // A repeated drop ends here, so the friend is dressed once per garment.
  if (isWearing) return;
  InteractableElement::DroppedToTarget(target);
  if (auto* point = targetPoint.get()) transform().SetPosition(point->transform().position());
  SetWear();
  canMove = false;
  isWearing = true;
  if (auto* d = dresser.get()) d->SetDress(target);
  if (auto* picture = Get<engine::SpriteRenderer>()) picture->SetEnabled(false);
}

}  // namespace firestation
