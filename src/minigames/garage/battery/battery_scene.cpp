/*
 * Leads the battery close-up from cables to charging by chaining events. A fixed cable flashes its
 * matching lamp, the end of the flash counts the cable, and the last count hides the card strip
 * and slides the cover away, which starts the charger. The charge bar's completion then ends the
 * scene. Construct has to come before the strip is shown, as the panel is used without a check.
 */
#include "minigames/garage/battery/battery_scene.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/core/tween.h"
#include "minigames/framework/helper.h"
#include "minigames/garage/battery/battery_charger.h"
#include "minigames/garage/battery/battery_lamp.h"
#include "minigames/garage/battery/cable.h"
#include "minigames/garage/battery/progress_bar.h"
#include "minigames/garage/garage.h"
#include "minigames/garage/station_sounds.h"

namespace garage {

void BatteryScene::Construct(Panel& p) { panel = p; }

void BatteryScene::Show() {
  object().SetActive(true);
  Garage::PlaySound("Puzzle");
  CallLater(*this, kElectricitySoundDelay, [] { Garage::PlaySound("ButtriesElectricity"); });
  settings.progressBar->CompleteCharging.Add(*this, [this] { CompleteScene(); });
  // OnStepFinished is raised here for the charging and in HandleFixComplete for the cables.
  settings.progressBar->CompleteCharging.Add(*this, [this] { OnStepFinished(); });
  for (const engine::Ref<Cable>& cable : settings.cables) {
    engine::Ref<BatteryLamp> lamp;
    for (const engine::Ref<BatteryLamp>& l : settings.batteryLamps) {
      if (l->CableType() == cable->CableType()) {
        lamp = l;
        break;
      }
    }
    if (!lamp) {
      engine::log::Error("the socket {} has no lamp of its colour", cable->object().name());
      // A socket skipped here is never counted, so the cover opens only if every cable has a lamp
      // of its colour.
      continue;
    }
    // Counting waits for the flash to finish, so the cover doesn't move while the last lamp is
    // still blinking.
    cable->Fix.Add(*this, [this, lamp] { lamp->ActivateLamp([this] { CountCable(); }); });
  }
}

void BatteryScene::ShowPanelWithCabels() {
  // The listener needs its own id to remove itself, but the id is known only once Add returns; the
  // shared box lets it be filled in afterwards.
  auto once = std::make_shared<engine::ListenerId>();
  *once = panel->OnShowPanel.Add(*this, [this, once](const std::vector<engine::Ref<DraggableUIItem>>& cards) {
    panel->OnShowPanel.Remove(*once);
    if (cards.empty()) return;
    // The delayed call runs after this event is over, so it takes its own copy of the list.
    std::vector<engine::Ref<DraggableUIItem>> shown = cards;
    CallLater(*this, kCableHintDelay, [this, shown] {
      // A station built without the pointer hint shows none.
      minigames::Helper* helper = settings.pointerHelper.get();
      if (!helper) return;
      helper->SetHint(shown.front()->object(), minigames::Helper::HelperType::DragNDrop,
                      ScreenPointOf(settings.cables.front()->transform().position()), kCableHint, true, false);
      for (const auto& card : shown) card->BeginDrag.Add(*this, [this] { settings.pointerHelper->Show(false); });
    });
  });
  // Comes after the subscription, so the listener is in place when the panel announces its cards.
  panel->Show(settings.draggableUIItems, true);
}

void BatteryScene::CountCable() {
  ++cablesFixed;
  // With three cables the first two counts stop here and the third goes on.
  if (cablesFixed != static_cast<int>(settings.cables.size())) return;
  Garage::PlaySound("Lamp");
  panel->Hide();
  HandleFixComplete();
}

void BatteryScene::HandleFixComplete() {
  OnStepFinished();
  // The clamps come out only when the cover has finished its one-second slide.
  engine::tween::LocalMoveX(settings.frontPanel->transform(), settings.frontX, kCoverSeconds).OnComplete([this] {
    settings.batteryCharger->StartCharge();
  });
}

}  // namespace garage
