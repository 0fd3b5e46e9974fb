#include "minigames/garage/wheel/wheel_repair.h"

#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "foundation/names.h"
#include "foundation/services/analytics_logger.h"
#include "minigames/garage/garage_door.h"
#include "minigames/garage/station_sounds.h"
#include "minigames/garage/trash_bin.h"
#include "minigames/garage/wheel/bumbler.h"
#include "minigames/garage/wheel/fix_wheel.h"
#include "minigames/garage/wheel/pliers.h"
#include "minigames/garage/wheel/wheel_fix_ui.h"
#include "minigames/garage/wheel/wheel_sticker.h"

namespace garage {

void WheelRepair::Construct(TrashBin& bin, GarageDoor& door) {
  trashBin = bin;
  garageDoor = door;
}

void WheelRepair::InitEvents() {
  if (auto* p = settings.pliers.get()) {
    p->OnPliersTaken.Add(*this, [this] {
      if (auto* bin = trashBin.get()) {
        bin->Show();
        bin->Open();
      }
    });
    p->OnPliersDropped.Add(*this, [this] {
      if (auto* bin = trashBin.get()) bin->Close();
    });
    p->OnDropNail.Add(*this, [this] { CheckCompletePliers(); });
  }
  if (auto* pump = settings.bumbler.get()) {
    pump->OnComplete.Add(*this, [this] {
      if (auto* wheel = settings.fixWheel.get()) wheel->MoveOut();
      foundation::AnalyticsLogger::LogEvent("garage_flows", foundation::Name(foundation::CharactersName::Torvik), "wheel_repair");
    });
  }
  if (auto* wheel = settings.fixWheel.get()) {
    wheel->OnComplete.Add(*this, [this] {
      if (auto* bin = trashBin.get()) bin->Hide();
      OnComplete();
    });
  }
  if (auto* sticker = settings.wheelSticker.get()) WireSticker(*sticker);
  if (auto* ui = settings.wheelFixUI.get()) {
    ui->Init([this](engine::Image& image) { return ShowStickerTaken(image); }, [this] { ShowPliers(); });
  }
}

void WheelRepair::WireSticker(WheelSticker& sticker) {
  sticker.OnStick.Add(*this, [this] { CheckComplete(); });
  sticker.OnDrop.Add(*this, [this] { OnStickerDrop(); });
}

void WheelRepair::SetSticker(WheelSticker& sticker) { settings.wheelSticker = sticker; }

void WheelRepair::StartPlay() {
  Init();
  holes = engine::Engine::Current().random().Range(kFewestHoles, kMostHoles + 1);
  if (auto* wheel = settings.fixWheel.get()) wheel->Init(holes);
  CallLater(*this, kPliersDelay, [this] {
    if (auto* ui = settings.wheelFixUI.get()) ui->ShowPliers();
  }, true);
}

void WheelRepair::HideCloseUp() {
  if (auto* wheel = settings.fixWheel.get()) wheel->Hide();
}

void WheelRepair::ShowPliers() {
  if (auto* p = settings.pliers.get()) p->ShowPliers();
}

void WheelRepair::ShowSticker(engine::Image& image) { ShowStickerTaken(image); }

bool WheelRepair::ShowStickerTaken(engine::Image& image) {
  if (movingSticker) return false;
  cachedStickerImage = image;
  if (auto* sticker = settings.wheelSticker.get()) sticker->Show(image.spriteName());
  return true;
}

void WheelRepair::OnStickerDrop() {
  if (auto* ui = settings.wheelFixUI.get()) ui->EnableInteractable(true);
  if (auto* image = cachedStickerImage.get()) image->SetEnabled(true);
}

void WheelRepair::CheckComplete() {
  if (auto* ui = settings.wheelFixUI.get()) ui->EnableInteractable(true);
  if (auto* image = cachedStickerImage.get()) image->object().SetActive(false);
  if (++fixed < holes) return;
  if (auto* ui = settings.wheelFixUI.get()) ui->HidePanel();
  if (auto* pump = settings.bumbler.get(); pump && settings.fixWheel) pump->Init(*settings.fixWheel);
  OnStepFinished();
}

void WheelRepair::CheckCompletePliers() {
  if (++fixed < holes) return;
  if (auto* bin = trashBin.get()) bin->Hide();
  fixed = 0;
  if (auto* p = settings.pliers.get()) p->HidePliers();
  auto* ui = settings.wheelFixUI.get();
  if (ui) ui->ShowPanel();
  if (auto* wheel = settings.fixWheel.get()) {
    const auto& open = wheel->ActiveHoles();
    if (ui && !open.empty()) {
      int pick = engine::Engine::Current().random().Range(0, static_cast<int>(open.size()));
      if (auto* hole = open[static_cast<size_t>(pick)].get()) ui->ShowHint(hole->object());
    }
    wheel->ActivateHoles();
  }
}

}  // namespace garage
