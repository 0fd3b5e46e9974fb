#pragma once
// The popup that shows a prize won in the town (a surprise drop); closing it hands the prize over.
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/catalogues/prizes_info.h"
#include "town/street/town_economy.h"

namespace town {

class RewardPopUp : public engine::Component {
 public:
  struct Settings {
    engine::Ref<engine::Image> rewardIcon{};
    engine::Ref<engine::Button> closeBt{};
  };

  RewardPopUp() = default;
  explicit RewardPopUp(Settings s) : settings(std::move(s)) {}
  void Construct(ITownPrizes& prizes) { prizeService = EconomyLink<ITownPrizes>(prizes); }

  /// The popup was closed and its prize handed over.
  engine::Event<> OnClose;
  foundation::PrizeModel prize{};

  void Show(const foundation::PrizeModel& prize);
  void Close();
  const Settings& parts() const { return settings; }

 private:
  void OnActivated() override;
  void OnDeactivated() override;

  Settings settings;
  EconomyLink<ITownPrizes> prizeService;
};

}  // namespace town
