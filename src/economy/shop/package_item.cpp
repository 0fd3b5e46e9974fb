/*
 * Runs one card from being dressed to raising its purchase. InitPackageCard wires the buy button
 * to Purchase, or to WatchAdvert when the price is not above zero, and both paths end in
 * onPackagePurchase. Card() must be set before InitPackageCard, because price and payment method
 * are read from it. waitingForReward tracks the subscription to the adverts service.
 */
#include "economy/shop/package_item.h"

#include <string>

#include "foundation/services/ads_service.h"

namespace economy {

using foundation::LayoutType;
using foundation::PackagePurchaseMethod;

void PackageItem::Construct(foundation::AdsService& ads) { adsService = ads; }

void PackageItem::InitPackageCard(const foundation::PackageViewInfo* view) {
  // Set ahead of the early returns, so the shop counts this view as taken even when it has no look
  // or price.
  initilized = true;
  if (view) {
    settings.titleImg.IfAlive([view](engine::Image& img) { img.SetColor(view->titleColor); });
    settings.titleTextLabel.IfAlive([view](engine::Label& l) { l.SetText(view->titleText); });
  }
  if (!card || card->packagePurchaseMethod != PackagePurchaseMethod::Coins) return;
  engine::Button* buy = settings.buyBtn.get();
  // The same view is dressed again at later openings, so the old handler goes first; otherwise one
  // tap could raise two purchases.
  if (buy) buy->OnClick.Clear();
  if (card->priceInCoins > 0) {
    if (buy) buy->OnClick.Add(*this, &PackageItem::Purchase);
    settings.priceLabel.IfAlive([this](engine::Label& l) {
      l.SetText(std::to_string(card->priceInCoins));
      l.object().SetActive(true);
    });
    settings.currencyIcon.IfAlive([](engine::Image& img) { img.object().SetActive(true); });
    return;
  }
  if (buy) {
    buy->OnClick.Add(*this, &PackageItem::WatchAdvert);
    if (engine::Image* img = buy->object().Get<engine::Image>(); img && !settings.freeButtonImg.empty()) {
      img->SetSprite(settings.freeButtonImg);
    }
  }
  settings.priceLabel.IfAlive([](engine::Label& l) { l.object().SetActive(false); });
  settings.currencyIcon.IfAlive([](engine::Image& img) { img.object().SetActive(false); });
}

void PackageItem::InitPrize(const foundation::PrizeModel* prize, LayoutType layoutType) {
  if (BaseLayoutView* view = GetView(layoutType)) view->InitLayout(prize);
}

const foundation::PrizeModel* PackageItem::GetPrize(LayoutType layoutType) const {
  BaseLayoutView* view = GetView(layoutType);
  return view ? view->Prize() : nullptr;
}

BaseLayoutView* PackageItem::GetView(LayoutType layoutType) const {
  for (const engine::Ref<BaseLayoutView>& ref : settings.layoutViews) {
    BaseLayoutView* view = ref.get();
    // The first match wins, so a second slot of the same type would not be reached.
    if (view && view->type == layoutType) return view;
  }
  return nullptr;
}

void PackageItem::ResetViews() {
  for (const engine::Ref<BaseLayoutView>& ref : settings.layoutViews) {
    ref.IfAlive([](BaseLayoutView& v) { v.object().SetActive(false); });
  }
}

void PackageItem::OnGiveReward() {
  // Unsubscribes before raising the purchase, so a later reward meant for another card does not
  // reach this one.
  StopWaitingForReward();
  onPackagePurchase(*this);
}

void PackageItem::StopWaitingForReward() {
  if (!waitingForReward) return;
  waitingForReward = false;
  adsService.IfAlive([this](foundation::AdsService& ads) { ads.OnGiveReward.Remove(*this, &PackageItem::OnGiveReward); });
}

void PackageItem::OnDestroyed() { StopWaitingForReward(); }

void PackageItem::Purchase() { onPackagePurchase(*this); }

// A free card waits for the advert's reward. When no advert can play, it stops waiting at once:
// otherwise an advert watched somewhere else later would hand out this card too.
void PackageItem::WatchAdvert() {
  foundation::AdsService* ads = adsService.get();
  if (!ads) return;
  // A second tap drops the earlier subscription, so one reward raises one purchase.
  StopWaitingForReward();
  ads->OnGiveReward.Add(*this, &PackageItem::OnGiveReward);
  waitingForReward = true;
  if (!ads->ShowRewardedAd()) StopWaitingForReward();
}

}  // namespace economy
