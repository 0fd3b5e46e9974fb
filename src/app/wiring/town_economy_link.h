#pragma once
// The economy as the town sees it: the run's drops and prize service behind the town's own small
// interfaces, since the town may not know the economy's classes.
#include "economy/drops/drops_controller.h"
#include "economy/prizes/prize_service.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "town/street/town_economy.h"

namespace app {

class TownEconomyLink : public engine::Component, public town::ITownDrops, public town::ITownPrizes {
 public:
  TownEconomyLink(economy::DropsController& drops, economy::PrizeService& prizes) : drops(drops), prizes(prizes) {}

  bool IsCurrentSignDone() const override;
  void ClearCurrentSign() override;
  const foundation::PrizeModel* CheckForDrop() override;

  void CollectPrize(const foundation::PrizeModel& prize, glm::vec3 from, bool isCanvas, engine::Object* target, float delay,
                    bool playSound) override;
  town::PrizeRecievedEvent& OnPrizeRecieved() override;

 private:
  engine::Ref<economy::DropsController> drops;
  engine::Ref<economy::PrizeService> prizes;
  // What the town hears when the prize service is gone at the end of the run.
  town::PrizeRecievedEvent none;
};

}  // namespace app
