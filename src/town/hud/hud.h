#pragma once
// The town's interface shell: it opens the town's popups (choosing a friend, the shop, the sticker
// book, a won reward, not enough coins, a confirmation) and switches the rest of the interface
// around them. Whether a popup is open is its one piece of state; every change is announced 0.2 s
// later, and the street camera locks its scrolling and taps while a popup is open.
#include <functional>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/tween.h"
#include "engine/ui/button.h"
#include "foundation/catalogues/prizes_info.h"
#include "foundation/names.h"
#include "foundation/ui/popups/basic_popup.h"
#include "town/hud/choosing_pop_up.h"
#include "town/hud/decor_demonstrator.h"
#include "town/hud/game_currency_panel.h"
#include "foundation/ui/popups/no_money_pop_up.h"
#include "town/hud/reward_pop_up.h"

namespace town {

/// Whether a popup covers the town.
enum class UIState { Open = 0, Close = 1 };

class HUD : public engine::Component {
 public:
  struct Settings {
    UIState currentState = UIState::Close;
    engine::Ref<engine::Button> shopButton{};
    engine::Ref<engine::Button> stickerBookButton{};
    engine::Ref<ChoosingPopUp> chosingPopUp{};
    engine::Ref<foundation::NoMoneyPopUp> noMoneyPopUp{};
    engine::Ref<RewardPopUp> rewardPopUp{};
    engine::Ref<engine::Object> stickerBookPanel{};
    /// The shop's object; the shop itself belongs to the economy.
    engine::Ref<engine::Object> shopPopup{};
    engine::Ref<foundation::BasicPopup> confirmationPopup{};
    engine::Ref<GameCurrencyPanel> gameControlsPanel{};
    engine::Ref<DecorDemonstrator> decorDemonstrator{};
    /// The friends' navigator's object, hidden under a popup.
    engine::Ref<engine::Object> characterNavigator{};
  };

  /// Every state change lands this long after it is asked for.
  static constexpr float kStateDelay = 0.2f;
  static constexpr float kPanelGrowSeconds = 0.5f;
  static constexpr const char* kConfirmationText = "Are you sure?";

  HUD() = default;
  explicit HUD(Settings s) : settings(std::move(s)) {}

  /// True when the state becomes Open, false when it becomes Close.
  engine::Event<bool> OnUIstateChanged;

  UIState CurrentState() const { return settings.currentState; }
  /// Stores the state and tells the listeners at once.
  void CurrentState(UIState state);
  /// Stores the state and tells the listeners 0.2 s from now.
  void SetUIState(UIState state);
  /// Back to Close 0.4 s from now.
  void ClosePopUp();
  void OnShowAlbum(bool enable);

  void OpenChoosingPopUp(foundation::BuildingName building);
  void ShopBookHandler();
  void CloseShop();
  void CloseAllPopups();
  void StickerBookHandler();
  void OpenCharCard(foundation::CharactersName character);
  void CardNotBought(foundation::CharactersName character);
  void CloseCharCard();
  void ShowRewardPanel(const foundation::PrizeModel& prize);
  void NoMoneyOpen();
  void ShowConfirmationPopup(std::function<void()> onConfirmation, std::function<void()> onClose);
  void HideControlButtons();
  void OpenGameControlsPanel();

  engine::Object* ShopPopUpInstance() const { return settings.shopPopup.get(); }
  /// The shop joins the HUD once the economy has built it.
  void SetShopPopup(engine::Object& shop) { settings.shopPopup = shop; }
  const Settings& parts() const { return settings; }

 private:
  void OnSceneStart() override;
  void OnDestroyed() override;

  void Framing(bool on);

  Settings settings;
};

}  // namespace town
