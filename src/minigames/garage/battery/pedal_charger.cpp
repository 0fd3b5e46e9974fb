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
  if (auto* pedal = settings.pedal.get()) {
    pedal->Pressed.Add(*this, [this] {
      if (auto* h = settings.pointerHelper.get()) h->Show(false);
      if (auto* bar = settings.progressBar.get()) bar->CompleteStage();
      if (auto* gauge = settings.sensor.get()) gauge->GasPressed();
    });
  }
  if (auto* bar = settings.progressBar.get()) {
    bar->CompleteCharging.Add(*this, [this] {
      if (auto* pedal = settings.pedal.get()) pedal->SetState(PedalState::Complete);
    });
  }
  CallLater(*this, kPedalHintDelay, [this] {
    auto* helper = settings.pointerHelper.get();
    Pedal* pedal = settings.pedal.get();
    if (!helper || !pedal) return;
    helper->SetHint(pedal->object(), minigames::Helper::HelperType::Scale, ScreenPointOf(pedal->transform().position()), kPedalHint,
                    true, false);
  });
}

}  // namespace garage
