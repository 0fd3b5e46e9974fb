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
  if (auto* bar = settings.progressBar.get()) {
    bar->CompleteCharging.Add(*this, [this] { CompleteScene(); });
    bar->CompleteCharging.Add(*this, [this] { OnStepFinished(); });
  }
  for (auto& cableRef : settings.cables) {
    Cable* cable = cableRef.get();
    if (!cable) continue;
    BatteryLamp* lamp = nullptr;
    for (auto& l : settings.batteryLamps) {
      if (l && l->CableType() == cable->CableType()) {
        lamp = l.get();
        break;
      }
    }
    if (!lamp) {
      engine::log::Error("the socket {} has no lamp of its colour", cable->object().name());
      continue;
    }
    engine::Ref<BatteryLamp> lampRef = *lamp;
    cable->Fix.Add(*this, [this, lampRef] {
      if (auto* l = lampRef.get()) l->ActivateLamp([this] { CountCable(); });
    });
  }
}

void BatteryScene::ShowPanelWithCabels() {
  Panel* strip = panel.get();
  if (!strip) return;
  auto once = std::make_shared<engine::ListenerId>();
  *once = strip->OnShowPanel.Add(*this, [this, once](const std::vector<engine::Ref<DraggableUIItem>>& cards) {
    if (auto* s = panel.get()) s->OnShowPanel.Remove(*once);
    if (cards.empty()) return;
    std::vector<engine::Ref<DraggableUIItem>> shown = cards;
    CallLater(*this, kCableHintDelay, [this, shown] {
      auto* helper = settings.pointerHelper.get();
      DraggableUIItem* first = shown.front().get();
      Cable* socket = settings.cables.empty() ? nullptr : settings.cables.front().get();
      if (helper && first && socket) {
        helper->SetHint(first->object(), minigames::Helper::HelperType::DragNDrop, ScreenPointOf(socket->transform().position()),
                        kCableHint, true, false);
      }
      for (const auto& card : shown) {
        if (auto* c = card.get()) c->BeginDrag.Add(*this, [this] {
          if (auto* h = settings.pointerHelper.get()) h->Show(false);
        });
      }
    });
  });
  strip->Show(settings.draggableUIItems, true);
}

void BatteryScene::CountCable() {
  ++cablesFixed;
  if (cablesFixed != static_cast<int>(settings.cables.size())) return;
  Garage::PlaySound("Lamp");
  if (auto* strip = panel.get()) strip->Hide();
  HandleFixComplete();
}

void BatteryScene::HandleFixComplete() {
  OnStepFinished();
  engine::Object* cover = settings.frontPanel.get();
  if (!cover) {
    if (auto* charger = settings.batteryCharger.get()) charger->StartCharge();
    return;
  }
  engine::tween::LocalMoveX(cover->transform(), settings.frontX, kCoverSeconds).OnComplete([this] {
    if (auto* charger = settings.batteryCharger.get()) charger->StartCharge();
  });
}

}  // namespace garage
