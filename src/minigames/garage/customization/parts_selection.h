#pragma once
// A shelf of part cards of one kind (all the hubcaps, all the roof lamps, ...).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "foundation/catalogues/cars_customization_repository.h"
#include "foundation/names.h"
#include "minigames/garage/customization/part_selection_button.h"

namespace garage {

class PartsSelection : public engine::Component {
 public:
  struct Settings {
    foundation::PartType partType = foundation::PartType::Glass;
    /// The cards in shelf order.
    std::vector<engine::Ref<PartSelectionButton>> partSelectionButtons{};
  };

  PartsSelection() = default;
  explicit PartsSelection(Settings s) : settings(std::move(s)) {}

  /// Card i shows catalogue entry i of the shelf's kind; a part already bought is free. Cards
  /// beyond the entries are put away.
  void Init(const foundation::CarsCustomizationRepository& carsCustomizationRepository,
            const std::vector<std::string>& boughtItems);
  void SubscribeToPartSelectionClick(std::function<void(foundation::PartType, std::string)> action);
  void SubscribeShowRewardedAd(std::function<void(PartSelectionButton&)> action);
  void SubscribeBuy(std::function<void(PartSelectionButton&)> action);

  foundation::PartType PartType() const { return settings.partType; }
  /// The cards that show a part (as many as the catalogue has of this kind, at most).
  std::vector<PartSelectionButton*> cards() const;
  const std::vector<engine::Ref<PartSelectionButton>>& adsItems() const { return adsItems_; }
  const std::vector<engine::Ref<PartSelectionButton>>& buyItems() const { return buyItems_; }

 private:
  Settings settings;
  size_t used = 0;
  std::vector<engine::Ref<PartSelectionButton>> adsItems_{};
  std::vector<engine::Ref<PartSelectionButton>> buyItems_{};
};

}  // namespace garage
