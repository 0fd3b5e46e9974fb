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
  for (const engine::Ref<Clamp>& clamp : all) {
    clamp->Show();
    clamp->OnMove.Add(*this, [this] { HideHint(); });
    clamp->Complete.Add(*this, [this, attached = clamp] {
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
    // A station may be built without the pointing hand; the clamps may all be on already.
    auto* helper = settings.pointerHelper.get();
    if (!helper || settings.clamps.empty()) return;
    // The hand slides from the first clamp towards where the charger stands.
    helper->SetHint(ScreenPointOf(settings.clamps.front()->transform().position()),
                    ScreenPointOf(settings.pedalCharger->transform().position()), kClampHint, minigames::Helper::LoopType::Restart);
  });
}

void BatteryCharger::ReadyToCharging() {
  settings.pedalCharger->Show();
}

void BatteryCharger::HideHint() {
  // See StartCharge: the hand may be missing.
  if (auto* helper = settings.pointerHelper.get()) helper->Show(false);
}

}  // namespace garage
