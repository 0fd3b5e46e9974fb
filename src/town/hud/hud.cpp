/*
 * Opens and closes the town's popups and keeps one Open or Close state that listeners follow. A
 * handler typically shows its panel, asks for the state through SetUIState and logs an event; the
 * state itself changes after a delay, in CurrentState. Framing is the shared step for the shop and
 * the character cards, which take over the controls around them, and each of their close methods
 * has to undo it. Popups that are not alive are skipped, but the state change still goes ahead.
 */
#include "town/hud/hud.h"

#include <string>

#include "engine/ui/button.h"
#include "foundation/services/analytics_logger.h"
#include "foundation/ui/popups/basic_popup.h"
#include "town/hud/choosing_pop_up.h"
#include "town/hud/decor_demonstrator.h"
#include "town/hud/game_currency_panel.h"
#include "foundation/ui/popups/no_money_pop_up.h"
#include "town/hud/reward_pop_up.h"

namespace town {

using foundation::AnalyticsLogger;

namespace {

void Show(const engine::Ref<engine::Object>& o, bool shown) {
  o.IfAlive([shown](engine::Object& x) { x.SetActive(shown); });
}

}  // namespace

void HUD::CurrentState(UIState state) {
  // Stored before the event fires, so a listener that asks for the current state gets the new one.
  settings.currentState = state;
  OnUIstateChanged(state == UIState::Open);
}

void HUD::SetUIState(UIState state) {
  // Requests are not merged or cancelled: each one lands after its own delay and is announced even
  // if the state stays the same.
  engine::tween::DelayedCall(kStateDelay, [this, state] { CurrentState(state); }).Owner(object());
}

void HUD::ClosePopUp() {
  // Two waits add up here: 0.2 s before SetUIState is called, then its own 0.2 s.
  engine::tween::DelayedCall(kStateDelay, [this] { SetUIState(UIState::Close); }).Owner(object());
}

void HUD::OnShowAlbum(bool enable) { SetUIState(enable ? UIState::Open : UIState::Close); }

void HUD::OpenChoosingPopUp(foundation::BuildingName building) {
  // Ends the decoration view first, so that traffic and friends are back on the street behind the
  // popup.
  settings.decorDemonstrator.IfAlive([](DecorDemonstrator& d) { d.HideDecoration(); });
  settings.chosingPopUp.IfAlive([building](ChoosingPopUp& popup) {
    // The building has to be set before Initialized, which fills the popup for it.
    popup.buildingName = building;
    popup.Subcribe();
    popup.object().SetActive(true);
    popup.Initialized();
  });
  SetUIState(UIState::Open);
  AnalyticsLogger::LogEvent("choosing_popup", "building", foundation::Name(building));
}

void HUD::ShopBookHandler() {
  Framing(true);
  settings.shopButton.IfAlive([](engine::Button& b) { b.object().SetActive(false); });
  Show(settings.shopPopup, true);
  SetUIState(UIState::Open);
  AnalyticsLogger::LogEvent("shop_opened");
}

void HUD::CloseShop() {
  Framing(false);
  settings.shopButton.IfAlive([](engine::Button& b) { b.object().SetActive(true); });
  Show(settings.shopPopup, false);
  SetUIState(UIState::Close);
  AnalyticsLogger::LogEvent("shop_closed");
}

void HUD::CloseAllPopups() { CloseShop(); }

void HUD::StickerBookHandler() {
  settings.decorDemonstrator.IfAlive([](DecorDemonstrator& d) { d.HideDecoration(); });
  Show(settings.stickerBookPanel, true);
  SetUIState(UIState::Open);
  AnalyticsLogger::LogEvent("sticker_book_opened");
}

// Prepares the surroundings for a card and does not show the card itself. CardNotBought does the
// same and differs in the logged parameter; CloseCharCard undoes either one.
void HUD::OpenCharCard(foundation::CharactersName character) {
  Framing(true);
  SetUIState(UIState::Open);
  AnalyticsLogger::LogEvent("apartment_building", "unlocked_charachter", foundation::Name(character));
}

void HUD::CardNotBought(foundation::CharactersName character) {
  Framing(true);
  SetUIState(UIState::Open);
  AnalyticsLogger::LogEvent("apartment_building", "locked_charachter", foundation::Name(character));
}

void HUD::CloseCharCard() {
  Framing(false);
  SetUIState(UIState::Close);
}

void HUD::ShowRewardPanel(const foundation::PrizeModel& prize) {
  settings.rewardPopUp.IfAlive([&](RewardPopUp& r) { r.Show(prize); });
  // The way back to Close is the popup's OnClose event, tied to ClosePopUp in OnSceneStart.
  SetUIState(UIState::Open);
  AnalyticsLogger::LogEvent("reward_popup_opened");
}

// Leaves the state as it is, as does ShowConfirmationPopup, so neither is announced to the state's
// listeners.
void HUD::NoMoneyOpen() {
  settings.noMoneyPopUp.IfAlive([](foundation::NoMoneyPopUp& p) { p.Show(); });
}

void HUD::ShowConfirmationPopup(std::function<void()> onConfirmation, std::function<void()> onClose) {
  settings.confirmationPopup.IfAlive([&](foundation::BasicPopup& p) {
    // The callbacks are handed over just when the popup is alive; otherwise neither of them runs.
    p.Show(kConfirmationText, std::move(onConfirmation), std::move(onClose));
  });
}

void HUD::HideControlButtons() {
  settings.gameControlsPanel.IfAlive([](GameCurrencyPanel& p) { p.object().SetActive(false); });
}

void HUD::OpenGameControlsPanel() {
  settings.gameControlsPanel.IfAlive([](GameCurrencyPanel& p) {
    p.object().SetActive(true);
    engine::Transform& t = p.transform();
    glm::vec3 scale = t.localScale();
    // Flattens the height and keeps the other two axes. The growth ends at a height of exactly 1,
    // whatever it was before.
    t.SetLocalScale({scale.x, 0.0f, scale.z});
    engine::tween::ScaleY(t, 1.0f, kPanelGrowSeconds).Ease(engine::Ease::OutBack);
  });
}

void HUD::OnSceneStart() {
  settings.rewardPopUp.IfAlive([this](RewardPopUp& r) { r.OnClose.Add(*this, &HUD::ClosePopUp); });
  settings.shopButton.IfAlive([this](engine::Button& b) { b.OnClick.Add(*this, &HUD::ShopBookHandler); });
}

void HUD::OnDestroyed() {
  // Takes just the HUD's own handler off the reward popup, whereas Clear below empties a button's
  // whole listener list.
  settings.rewardPopUp.IfAlive([this](RewardPopUp& r) { r.OnClose.Remove(*this, &HUD::ClosePopUp); });
  settings.shopButton.IfAlive([](engine::Button& b) { b.OnClick.Clear(); });
  settings.stickerBookButton.IfAlive([](engine::Button& b) { b.OnClick.Clear(); });
}

// With true, the panel's buttons stop responding, its back button replaces the secondary ones and
// the navigator is hidden; false reverses all of that. The decoration view is ended on the way in
// and not reopened on the way out.
void HUD::Framing(bool on) {
  if (on) settings.decorDemonstrator.IfAlive([](DecorDemonstrator& d) { d.HideDecoration(); });
  settings.gameControlsPanel.IfAlive([on](GameCurrencyPanel& p) {
    p.SetEnabled(!on);
    p.SetSecondryButtonsActive(!on);
  });
  Show(settings.characterNavigator, !on);
}

}  // namespace town
