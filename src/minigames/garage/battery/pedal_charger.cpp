#include "minigames/garage/battery/pedal_charger.h"

#include "minigames/framework/helper.h"
#include "minigames/garage/battery/pedal.h"
#include "minigames/garage/battery/progress_bar.h"
#include "minigames/garage/battery/sensor.h"
#include "minigames/garage/station_sounds.h"

namespace garage {

void PedalCharger::Show() {
  object().SetActive(true);
  // The pedal is wired once, however often the charger is shown.
  if (shown) return;
  shown = true;
  // A station may be built without the pointing hand; then no hint shows.
  settings.pedal->Pressed.Add(*this, [this] {
    if (auto* h = settings.pointerHelper.get()) h->Show(false);
    settings.progressBar->CompleteStage();
    settings.sensor->GasPressed();
  });
  settings.progressBar->CompleteCharging.Add(*this, [this] { settings.pedal->SetState(PedalState::Complete); });
  CallLater(*this, kPedalHintDelay, [this] {
    auto* helper = settings.pointerHelper.get();
    if (!helper) return;
    Pedal& pedal = *settings.pedal;
    helper->SetHint(pedal.object(), minigames::Helper::HelperType::Scale, ScreenPointOf(pedal.transform().position()), kPedalHint,
                    true, false);
  });
}

}  // namespace garage
