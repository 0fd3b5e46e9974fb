#pragma once
// The shop: cards of spins, of rest for the friends and of friends to bring home, sorted into tabs.
// A card with a price is paid in coins; a free card is paid by watching an advert. Coins and spins
// go straight into the purse, friends are handed to the apartment to welcome, and anything else
// is granted by the prize service. The friends tab offers each friend not yet at home and, when
// two or more are missing, one card with all of them.
#include <map>
#include <vector>

#include "economy/prizes/prize_service.h"
#include "economy/shop/package_item.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "foundation/audio/audio_service.h"
#include "foundation/catalogues/package_info.h"
#include "foundation/catalogues/prizes_info.h"
#include "foundation/save/save_system.h"

namespace foundation {
class NoMoneyPopUp;
}

namespace economy {

class ShopPopUp : public engine::Component {
 public:
  static constexpr const char* kOpenCloseSound = "openClose";
  static constexpr float kFillDelay = 0.01f;
  static constexpr const char* kAllCharactersLook = "#_characters";
  static constexpr const char* kAllCharactersPrize = "all_characters";
  static constexpr const char* kAllCharactersSuffix = "_characters";
  static constexpr const char* kApartmentScene = "ApartmentScene";

  struct Settings {
    /// The strip of cards the child scrolls through.
    engine::Ref<engine::ScrollView> scrollSnap{};
    engine::Ref<engine::Button> closeButton{};
    /// The card views, enough for every card the shop can show at once.
    std::vector<engine::Ref<PackageItem>> packageItems{};
    std::map<foundation::PackageType, engine::Ref<engine::Toggle>> togglesMap{};
    engine::Ref<foundation::NoMoneyPopUp> _noMoneyPopUp{};
    /// The tab shown when the shop opens and when every friend is at home.
    foundation::PackageType defaultTab = foundation::PackageType::Spins;
  };

  ShopPopUp() = default;
  explicit ShopPopUp(Settings s) : settings(std::move(s)) {}

  void Construct(foundation::PrizesInfo& prizesRepository, foundation::PackageInfo& packageRepository,
                 foundation::AudioService& audioService, PrizeService& prizeService, foundation::SaveSystem& saveSystem);

  /// Friends were bought: they wait in the session's list for the apartment to welcome them.
  engine::Event<> OnCharactersBought;
  /// The child closed the shop.
  engine::Event<> OnClosed;

  void InitPackages();
  void InitPackageItem(PackageItem& emptyCard, const foundation::PackageCard& card, const foundation::PackageViewInfo* view,
                       const foundation::PrizeModel* singlePrizeModle);
  void InitCharactersPackages();
  void ResetPackages();
  void ItemPurchaseComplete(PackageItem& item);
  void CollectCharacterReward(const foundation::PrizeModel& prize);
  void Close();

  void OnSpinsTabClick(bool on);
  void OnEnergyTabClick(bool on);
  void OnCharactersTabClick(bool on);

  const Settings& parts() const { return settings; }

 private:
  void OnSceneStart() override;
  void OnActivated() override;
  void OnDeactivated() override;
  void OnDestroyed() override;
  void BindTabs();

  Settings settings;
  engine::Ref<foundation::PrizesInfo> prizesRepository;
  engine::Ref<foundation::PackageInfo> packageRepository;
  engine::Ref<foundation::AudioService> audioService;
  engine::Ref<PrizeService> prizeService;
  engine::Ref<foundation::SaveSystem> saveSystem;
  engine::TweenId fill = 0;
  bool started = false;
};

}  // namespace economy
