#include "minigames/garage/customization/part_selection_button.h"

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace garage {

namespace {
void ShowButton(engine::Button* button, bool shown) {
  if (button) button->object().SetActive(shown);
}
}  // namespace

void PartSelectionButton::Init(const foundation::CarCustomizationDetail& detail) {
  if (!listening) {
    if (auto* b = settings.button.get()) b->OnClick.Add(*this, [this] { Button_OnClick(); });
    listening = true;
  }
  onlyAds = detail.onlyAds;
  if (auto* holder = settings.spriteHolder.get()) {
    holder->SetSprite(detail.icon);
    holder->SetColor(detail.color);
  }
  partID = detail.id;
  price = detail.price;
  if (onlyAds) {
    // The film badge covers the card; the price tag stays as the scene has it.
    ShowButton(settings.adButton.get(), true);
    return;
  }
  isLocked = price != 0;
  ShowButton(settings.buyButton.get(), price != 0);
  if (auto* label = settings.priceText.get()) label->SetText(std::to_string(price));
}

void PartSelectionButton::Button_OnClick() {
  if (onlyAds || isLocked) return;
  OnClick();
}

void PartSelectionButton::SubscribeToBuyButton(std::function<void(PartSelectionButton&)> action) {
  if (auto* b = settings.buyButton.get()) b->OnClick.Add(*this, [this, action = std::move(action)] { action(*this); });
}

void PartSelectionButton::SubscribeToAdButton(std::function<void(PartSelectionButton&)> action) {
  if (auto* b = settings.adButton.get()) b->OnClick.Add(*this, [this, action = std::move(action)] { action(*this); });
}

void PartSelectionButton::Unlock() {
  if (isLocked) {
    isLocked = false;
    ShowButton(settings.buyButton.get(), false);
  } else {
    onlyAds = false;
    ShowButton(settings.adButton.get(), false);
  }
}

std::string PartSelectionButton::Sprite() const {
  if (auto* holder = settings.spriteHolder.get()) return holder->spriteName();
  return {};
}

}  // namespace garage
