#include "minigames/garage/battery/battery_charger.h"

#include <algorithm>

#include "minigames/framework/helper.h"
#include "minigames/garage/battery/clamp.h"
#include "minigames/garage/battery/pedal_charger.h"
#include "minigames/garage/station_sounds.h"

namespace garage {

void BatteryCharger::StartCharge() {
  object().SetActive(true);
  std::vector<engine::Ref<Clamp>> all = settings.clamps;
  for (auto& ref : all) {
    Clamp* clamp = ref.get();
    if (!clamp) continue;
    clamp->Show();
    clamp->OnMove.Add(*this, [this] { HideHint(); });
    engine::Ref<Clamp> attached = *clamp;
    clamp->Complete.Add(*this, [this, attached] {
      auto& list = settings.clamps;
      auto at = std::find(list.begin(), list.end(), attached);
      if (at == list.end()) return;
      list.erase(at);
      if (!list.empty()) return;
      ReadyToCharging();
      ClampsConnected();
    });
  }
  CallLater(*this, kClampHintDelay, [this] {
    auto* helper = settings.pointerHelper.get();
    PedalCharger* charger = settings.pedalCharger.get();
    if (!helper || !charger || settings.clamps.empty() || !settings.clamps.front()) return;
    // The hand slides from the first clamp towards where the charger stands.
    helper->SetHint(ScreenPointOf(settings.clamps.front()->transform().position()), ScreenPointOf(charger->transform().position()),
                    kClampHint, minigames::Helper::LoopType::Restart);
  });
}

void BatteryCharger::ReadyToCharging() {
  if (auto* charger = settings.pedalCharger.get()) charger->Show();
}

void BatteryCharger::HideHint() {
  if (auto* helper = settings.pointerHelper.get()) helper->Show(false);
}

}  // namespace garage
