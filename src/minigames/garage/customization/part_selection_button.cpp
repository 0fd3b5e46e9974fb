/*
 * Fills one part card from a catalogue entry and decides whether a tap counts. Init sets the
 * advert or coin lock, Button_OnClick passes taps on to OnClick only when neither holds, and
 * Unlock lifts one of them. The buy and advert buttons report to their own subscribers and unlock
 * nothing themselves.
 */
#include "minigames/garage/customization/part_selection_button.h"

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace garage {

namespace {
void ShowButton(engine::Button& button, bool shown) { button.object().SetActive(shown); }
}  // namespace

void PartSelectionButton::Init(const foundation::CarCustomizationDetail& detail) {
  // Init may fill the same card again; a second listener would make one tap raise OnClick twice.
  if (!listening) {
    settings.button->OnClick.Add(*this, [this] { Button_OnClick(); });
    listening = true;
  }
  onlyAds = detail.onlyAds;
  settings.spriteHolder->SetSprite(detail.icon);
  settings.spriteHolder->SetColor(detail.color);
  partID = detail.id;
  price = detail.price;
  if (onlyAds) {
    // The film badge covers the card; the price tag stays as the scene has it.
    ShowButton(*settings.adButton, true);
    return;
  }
  // Price doubles as the lock: 50 shows the buy button and blocks taps, while 0 leaves the part
  // free to pick.
  isLocked = price != 0;
  ShowButton(*settings.buyButton, price != 0);
  settings.priceText->SetText(std::to_string(price));
}

void PartSelectionButton::Button_OnClick() {
  if (onlyAds || isLocked) return;
  OnClick();
}

void PartSelectionButton::SubscribeToBuyButton(std::function<void(PartSelectionButton&)> action) {
  settings.buyButton->OnClick.Add(*this, [this, action = std::move(action)] { action(*this); });
}

void PartSelectionButton::SubscribeToAdButton(std::function<void(PartSelectionButton&)> action) {
  settings.adButton->OnClick.Add(*this, [this, action = std::move(action)] { action(*this); });
}

void PartSelectionButton::Unlock() {
  // One call lifts one lock, the coin lock first.
  if (isLocked) {
    isLocked = false;
    ShowButton(*settings.buyButton, false);
  } else {
    onlyAds = false;
    ShowButton(*settings.adButton, false);
  }
}

std::string PartSelectionButton::Sprite() const {
  return settings.spriteHolder->spriteName();
}

}  // namespace garage
