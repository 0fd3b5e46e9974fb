/*
 * Passes the town's calls on to the run's drops and prize service through handles, with a neutral
 * answer once a service is gone: no sign done, no drop, an event of its own.
 */
#include "app/wiring/town_economy_link.h"

namespace app {

bool TownEconomyLink::IsCurrentSignDone() const { return drops && drops->IsCurrentSignDone(); }

void TownEconomyLink::ClearCurrentSign() {
  drops.IfAlive([](economy::DropsController& d) {
    d.IsCurrentSignDone(false);
    d.RecentCompletedBuildingName(foundation::BuildingName::UNDEFINED);
  });
}

const foundation::PrizeModel* TownEconomyLink::CheckForDrop() { return drops ? drops->CheckForDrop() : nullptr; }

void TownEconomyLink::CollectPrize(const foundation::PrizeModel& prize, glm::vec3 from, bool isCanvas, engine::Object* target,
                                   float delay, bool playSound) {
  prizes.IfAlive([&](economy::PrizeService& p) { p.CollectPrize(prize, from, isCanvas, target, delay, playSound); });
}

// The result is a reference, so the fallback is a member that outlives the call.
town::PrizeRecievedEvent& TownEconomyLink::OnPrizeRecieved() { return prizes ? prizes->OnPrizeRecieved : none; }

}  // namespace app
