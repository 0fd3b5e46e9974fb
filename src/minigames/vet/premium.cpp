/*
 * Locks tools by switching their colliders off, and switches one back on when a rewarded video
 * pays out. A press on an item's button goes to ShowAd, which stores the item in `clicked` and
 * asks for the video; the reward handler is given no item, so UnlockItem reads `clicked` to learn
 * which tool to open. Construct has to run before OnActivated, or no reward listener is added.
 */
#include "minigames/vet/premium.h"

#include "engine/physics/collider.h"
#include "foundation/services/ads_service.h"
#include "foundation/ui/helpers/base_3d_button.h"
#include "minigames/framework/interaction/action_item_base.h"

namespace vet {

void PremiumItem::OnCreated() {
  if (auto* item = settings.itemForUnlock.get()) {
    if (auto* collider = item->object().Get<engine::Collider>()) collider2D = *collider;
  }
  SetPurchased(false);
}

void PremiumItem::SetPurchased(bool state) {
  if (auto* collider = collider2D.get()) collider->SetEnabled(state);
}

void PremiumMissionBase::Construct(foundation::AdsService& ads) { adsService = ads; }

// The collider's enabled flag is the sole record of a purchase, so an item without a collider
// reads as not purchased even after SetPurchased(true).
bool PremiumItem::purchased() const { return collider2D && collider2D->enabled(); }

void PremiumMissionBase::OnActivated() {
  for (auto& item : premium.premiumItems) {
    if (!item) continue;
    engine::Ref<PremiumItem> ref = item;
    if (auto* button = item->ButtonForUnlock()) {
      buttonListeners.push_back(button->OnClick.Add(*this, [this, ref] {
        if (ref) ShowAd(*ref);
      }));
    } else {
      // Zero holds the place of an item without a button, so that OnDeactivated can pair ids with
      // items by counting.
      buttonListeners.push_back(0);
    }
    if (adsService) rewardListeners.push_back(adsService->OnGiveReward.Add(*this, [this] { UnlockItem(); }));
  }
}

void PremiumMissionBase::OnDeactivated() {
  size_t i = 0;
  for (auto& item : premium.premiumItems) {
    if (!item) continue;
    if (i < buttonListeners.size()) {
      if (auto* button = item->ButtonForUnlock()) button->OnClick.Remove(buttonListeners[i]);
    }
    ++i;
  }
  if (adsService) {
    for (auto id : rewardListeners) adsService->OnGiveReward.Remove(id);
  }
  buttonListeners.clear();
  rewardListeners.clear();
}

void PremiumMissionBase::ShowAd(PremiumItem& item) {
  clicked = item;
  if (adsService) adsService->ShowRewardedAd();
}

void PremiumMissionBase::UnlockItem() {
  PremiumItem* item = clicked.get();
  if (!item) return;
  if (auto* button = item->ButtonForUnlock()) button->object().SetActive(false);
  item->SetPurchased(true);
  if (auto* tool = item->ItemForUnlock()) tool->SetInteractable(true);
}

}  // namespace vet
