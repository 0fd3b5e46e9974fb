#pragma once
// One card of the shop: its title band, the prize pictures in their slots and the buy button. A
// card with a price raises its purchase on the tap; a free card first plays a rewarded advert and
// raises its purchase when the advert's reward comes.
#include <string>
#include <vector>

#include "economy/shop/base_layout_view.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/catalogues/package_info.h"
#include "foundation/catalogues/prizes_info.h"
#include "foundation/services/ads_service.h"

namespace economy {

class PackageItem : public engine::Component {
 public:
  struct Settings {
    /// The title band, tinted with the card's colour.
    engine::Ref<engine::Image> titleImg{};
    engine::Ref<engine::Image> maintContentImg{};
    engine::Ref<engine::Image> contentImg{};
    engine::Ref<engine::Label> titleTextLabel{};
    engine::Ref<engine::Label> priceLabel{};
    /// The buy button's picture on a free card.
    std::string freeButtonImg{};
    engine::Ref<engine::Button> buyBtn{};
    /// The coin beside the price.
    engine::Ref<engine::Image> currencyIcon{};
    std::vector<engine::Ref<BaseLayoutView>> layoutViews{};
  };

  PackageItem() = default;
  explicit PackageItem(Settings s) : settings(std::move(s)) {}

  void Construct(foundation::AdsService& adsService);

  /// The card this view shows; null before its first card.
  const foundation::PackageCard* Card() const { return card; }
  void Card(const foundation::PackageCard* c) { card = c; }
  /// Whether the view holds a card of the shop's current opening.
  bool Initilized() const { return initilized; }
  void Initilized(bool on) { initilized = on; }

  engine::Event<PackageItem&> onPackagePurchase;

  /// Dresses the card: title, colour, price or the free button.
  void InitPackageCard(const foundation::PackageViewInfo* view);
  /// The first slot of that kind shows the prize; without such a slot nothing happens.
  void InitPrize(const foundation::PrizeModel* prize, foundation::LayoutType layoutType);
  const foundation::PrizeModel* GetPrize(foundation::LayoutType layoutType) const;
  BaseLayoutView* GetView(foundation::LayoutType layoutType) const;
  void ResetViews();
  /// The advert's reward: stops waiting for it and raises the purchase.
  void OnGiveReward();
  /// Stops waiting for an advert's reward (none came, or the shop closed).
  void StopWaitingForReward();
  bool WaitingForReward() const { return waitingForReward; }

  const Settings& parts() const { return settings; }

 private:
  void OnDestroyed() override;
  void Purchase();
  void WatchAdvert();

  Settings settings;
  engine::Ref<foundation::AdsService> adsService;
  const foundation::PackageCard* card = nullptr;
  bool initilized = false;
  bool waitingForReward = false;
};

}  // namespace economy
