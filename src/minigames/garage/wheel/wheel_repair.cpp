/*
 * Leads the close-up through its two rounds, nails first and stickers second, then the pump and
 * the tyre's exit. Both rounds count in the same field, fixed, against the number of holes drawn
 * in StartPlay. The pliers, the sticker, the pump and the wheel report by events, and InitEvents
 * turns each report into the next step.
 */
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

// Must come before the pliers are taken, because the handlers use the bin unchecked.
void WheelRepair::Construct(TrashBin& bin, GarageDoor& door) {
  trashBin = bin;
  garageDoor = door;
}

void WheelRepair::InitEvents() {
  settings.pliers->OnPliersTaken.Add(*this, [this] {
    trashBin->Show();
    trashBin->Open();
  });
  settings.pliers->OnPliersDropped.Add(*this, [this] { trashBin->Close(); });
  settings.pliers->OnDropNail.Add(*this, [this] { CheckCompletePliers(); });
  settings.bumbler->OnComplete.Add(*this, [this] {
    settings.fixWheel->MoveOut();
    foundation::AnalyticsLogger::LogEvent("garage_flows", foundation::Name(foundation::CharactersName::Torvik), "wheel_repair");
  });
  settings.fixWheel->OnComplete.Add(*this, [this] {
    trashBin->Hide();
    OnComplete();
  });
  WireSticker(*settings.wheelSticker);
  settings.wheelFixUI->Init([this](engine::Image& image) { return ShowStickerTaken(image); }, [this] { ShowPliers(); });
}

void WheelRepair::WireSticker(WheelSticker& sticker) {
  sticker.OnStick.Add(*this, [this] { CheckComplete(); });
  sticker.OnDrop.Add(*this, [this] { OnStickerDrop(); });
}

// InitEvents wires whichever sticker is set at that moment, so call this before StartPlay; a later
// one needs WireSticker.
void WheelRepair::SetSticker(WheelSticker& sticker) { settings.wheelSticker = sticker; }

void WheelRepair::StartPlay() {
  Init();
  // The upper bound is exclusive, hence the + 1 that lets four holes come up.
  holes = engine::Engine::Current().random().Range(kFewestHoles, kMostHoles + 1);
  settings.fixWheel->Init(holes);
  CallLater(*this, kPliersDelay, [this] { settings.wheelFixUI->ShowPliers(); }, true);
}

void WheelRepair::HideCloseUp() {
  settings.fixWheel->Hide();
}

void WheelRepair::ShowPliers() {
  settings.pliers->ShowPliers();
}

void WheelRepair::ShowSticker(engine::Image& image) { ShowStickerTaken(image); }

bool WheelRepair::ShowStickerTaken(engine::Image& image) {
  // The refusal also protects cachedStickerImage, which must still name the flying sticker's
  // picture when it lands.
  if (movingSticker) return false;
  cachedStickerImage = image;
  settings.wheelSticker->Show(image.spriteName());
  return true;
}

// A dropped sticker goes back to the list, so its picture is shown again; CheckComplete removes
// the picture of a used one.
void WheelRepair::OnStickerDrop() {
  settings.wheelFixUI->EnableInteractable(true);
  // The list's picture of the sticker taken, if one was.
  if (auto* image = cachedStickerImage.get()) image->SetEnabled(true);
}

void WheelRepair::CheckComplete() {
  settings.wheelFixUI->EnableInteractable(true);
  // As at the drop: only a sticker taken from the list has a picture there.
  if (auto* image = cachedStickerImage.get()) image->object().SetActive(false);
  if (++fixed < holes) return;
  settings.wheelFixUI->HidePanel();
  settings.bumbler->Init(*settings.fixWheel);
  OnStepFinished();
}

// Runs once for each nail that lands in the bin. With three holes the first two calls stop here,
// and the third starts the sticker round.
void WheelRepair::CheckCompletePliers() {
  if (++fixed < holes) return;
  trashBin->Hide();
  // The stickers are counted from zero with the same field.
  fixed = 0;
  settings.pliers->HidePliers();
  settings.wheelFixUI->ShowPanel();
  FixWheel& wheel = *settings.fixWheel;
  const auto& open = wheel.ActiveHoles();
  // With no holes open there is no index to draw, so the hint is skipped.
  if (!open.empty()) {
    int pick = engine::Engine::Current().random().Range(0, static_cast<int>(open.size()));
    // The hint waits kHintDelay, so the holes below are already activated when it appears.
    settings.wheelFixUI->ShowHint(open[static_cast<size_t>(pick)]->object());
  }
  wheel.ActivateHoles();
}

}  // namespace garage
