/*
 * Takes a dent from stuck item to patch and passes the steps on as its own events, so listeners
 * need only the dent. The item's Complete comes out as RemoveItem and its BeginDrag as
 * OnBeginDragDentItem, while the patch's CompletePaintingPatch keeps its name. Show has to run
 * before play, as it supplies the bin and the shape that patches are matched against.
 */
#include "minigames/garage/body/dent.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/garage/body/patch_item.h"
#include "minigames/garage/garage.h"
#include "minigames/garage/trash_bin.h"

namespace garage {

void DentItem::SetTrashBin(TrashBin& bin) {
  trashBin = bin;
  SetTarget(&bin.object());
}

void DentItem::HandleBeginDrag() {
  trashBin->Open();
}

void DentItem::DroppedToTarget(engine::Transform& target) {
  InteractableElement::DroppedToTarget(target);
  Garage::PlaySound("RemovingObject");
  // Raised while the item still exists, so listeners still find IsActive true; CarRepair looks for
  // the next dent only after its hint delay.
  Complete();
  object().Destroy();
}

void Dent::OnActivated() {
  if (auto* sprite = Get<engine::SpriteRenderer>()) spriteRenderer = *sprite;
  // Woken after its item went into the bin, the dent has none left.
  DentItem* item = settings.dentItem.get();
  if (!item) return;
  // Woken again it must not relay the item's steps twice.
  if (!wired) {
    wired = true;
    item->Complete.Add(*this, [this] { RemoveItem(); });
    item->BeginDrag.Add(*this, [this] { OnBeginDragDentItem(); });
  }
  item->SetActiveMove(false);
}

void Dent::Show(const DentData& dentData, TrashBin& bin) {
  trashBin = bin;
  settings.dentItem->SetTrashBin(bin);
  data = dentData;
  // Activation comes before the sprite is set, because OnActivated is what fills spriteRenderer.
  object().SetActive(true);
  spriteRenderer->SetSprite(data.dent);
}

// An item already asked to go counts as gone, even if its reference still resolves.
bool Dent::IsActive() const { return settings.dentItem.get() != nullptr && !settings.dentItem->object().destroyRequested(); }

void Dent::SetActiveItem(bool active) {
  // The item is gone once it has been dropped in the bin.
  if (auto* item = settings.dentItem.get()) item->SetActiveMove(active);
}

void Dent::Fix() {
  state = DentState::Fixed;
  FixedItem();
  spriteRenderer->SetEnabled(false);
}

void Dent::OnTriggerEnter(engine::Collider& other) {
  PatchItem* item = other.object().Get<PatchItem>();
  if (!item || state == DentState::Fixed || patch) return;
  // A Circle dent ignores a Star patch, and also a Circle patch that is not following.
  if (item->PatchType() != data.patchType || !item->following()) return;
  patch = *item;
  item->object().SetParent(&object());
  item->DropPatchToDent(*this);
  item->CompletePaintingPatch.Add(*this, [this] { CompletePaintingPatch(); });
}

}  // namespace garage
