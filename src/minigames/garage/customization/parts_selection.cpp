/*
 * Deals the catalogue entries of one part type onto a shelf's cards and passes on their clicks.
 * Init fills the cards and then sorts them into advert and buy lists; the Subscribe methods walk
 * those results, so they reach nothing until Init has run.
 */
#include "minigames/garage/customization/parts_selection.h"

#include <algorithm>

namespace garage {

void PartsSelection::Init(const foundation::CarsCustomizationRepository& repository,
                          const std::vector<std::string>& boughtItems) {
  std::vector<foundation::CarCustomizationDetail> entries;
  // Copies are taken because prices are changed below, and the repository's own entries must keep
  // theirs.
  for (const auto& d : repository.CarsCustomizationDetails())
    if (d.partType == settings.partType) entries.push_back(foundation::CarCustomizationDetail::CopyOf(d));
  adsItems_.clear();
  buyItems_.clear();
  used = 0;
  for (size_t i = 0; i < settings.partSelectionButtons.size(); ++i) {
    auto* card = settings.partSelectionButtons[i].get();
    if (!card) continue;
    // A card with no part to show would be an empty hole on the shelf.
    card->object().SetActive(i < entries.size());
    if (i >= entries.size()) continue;
    auto& entry = entries[i];
    // A zero price makes the card's Init leave it unlocked, so a bought part with a price tag
    // stays out of buyItems_.
    if (std::find(boughtItems.begin(), boughtItems.end(), entry.id) != boughtItems.end()) entry.price = 0;
    card->Init(entry);
    ++used;
  }
  // The lock flags are set by each card's Init, so this sorting has to follow the loop above.
  for (auto* card : cards()) {
    if (card->OnlyAds()) adsItems_.emplace_back(*card);
    if (card->IsLocked()) buyItems_.emplace_back(*card);
  }
}

std::vector<PartSelectionButton*> PartsSelection::cards() const {
  std::vector<PartSelectionButton*> out;
  // With six cards and four entries, `used` is 4 and the two cards put away are left out.
  for (size_t i = 0; i < settings.partSelectionButtons.size() && out.size() < used; ++i)
    out.push_back(&*settings.partSelectionButtons[i]);
  return out;
}

void PartsSelection::SubscribeToPartSelectionClick(std::function<void(foundation::PartType, std::string)> action) {
  // The part id is read at the tap, not here, so a refilled card reports its current part.
  for (auto* card : cards())
    card->OnClick.Add(*this, [this, card, action] { action(settings.partType, card->PartID()); });
}

void PartsSelection::SubscribeShowRewardedAd(std::function<void(PartSelectionButton&)> action) {
  for (auto& card : adsItems_)
    if (card) card->SubscribeToAdButton(action);
}

void PartsSelection::SubscribeBuy(std::function<void(PartSelectionButton&)> action) {
  for (auto& card : buyItems_)
    if (card) card->SubscribeToBuyButton(action);
}

}  // namespace garage
