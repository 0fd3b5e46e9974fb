/*
 * Counts items dropped in the bin, then dents patched, and raises an event as each half ends. The
 * door's OnCompleteLoading unlocks the items, the last one binned brings Done, and pressing Done
 * raises CompleteRemovingItems. FixedItem from the dents then leads to CompleteFixingDents.
 */
#include "minigames/garage/body/car_repair.h"

#include "foundation/names.h"
#include "foundation/services/analytics_logger.h"
#include "minigames/framework/button_2d.h"
#include "minigames/framework/helper.h"
#include "minigames/garage/body/dent.h"
#include "minigames/garage/garage_door.h"
#include "minigames/garage/station_sounds.h"
#include "minigames/garage/trash_bin.h"

namespace garage {

namespace {
// Taking fn by value keeps it in the coroutine's frame, so it still exists after the wait.
engine::Routine After(double seconds, std::function<void()> fn) {
  co_await engine::RealSeconds{seconds};
  fn();
}
}  // namespace

void CarRepair::Construct(GarageDoor& door, TrashBin& bin, minigames::Helper& helper) {
  garageDoor = door;
  trashBin = bin;
  pointerHelper = helper;
}

void CarRepair::OnSceneStart() {
  garageDoor->OnCompleteLoading.Add(*this, [this] {
    if (!donePressed) HandleCompleteLoading();
  });
  settings.done->onClick.push_back([this] { HandlePressedDoneButton(); });
}

void CarRepair::StartGame(std::vector<engine::Ref<Dent>>& dents) {
  SetDents(dents);
  ShowHelper(kFirstHintDelay);
}

// Before SetDents the list is the empty noDents, so an early opening returns without setting
// listening and a later one can still unlock the items. Once set, listening prevents a second
// subscription.
void CarRepair::HandleCompleteLoading() {
  // The door also opens when the car first arrives; the items wait for the fix button.
  if (listening || currentDents->empty()) return;
  listening = true;
  for (auto& dent : *currentDents) {
    dent->SetActiveItem(true);
    dent->FixedItem.Add(*this, [this] { HandleFixedDent(); });
    dent->RemoveItem.Add(*this, [this] { HandleRemovedItem(); });
    dent->OnBeginDragDentItem.Add(*this, [this] { HideHelper(); });
  }
}

void CarRepair::HandleRemovedItem() {
  trashBin->Close();
  ++countClearDentComplete;
  // With countDents at 3, the first two items queue the next hint and the third hides the bin and
  // shows Done. The target is the setting, not the list's size, so the two have to agree.
  if (countClearDentComplete < settings.countDents) {
    ShowHelper(kNextHintDelay);
  } else if (countClearDentComplete == settings.countDents) {
    trashBin->Hide();
    DoneButtonSetActive(true);
  }
}

void CarRepair::HandleFixedDent() {
  if (++countDentComplete != settings.countDents) return;
  CompleteFixingDents();
  foundation::AnalyticsLogger::LogEvent("garage_flows", foundation::Name(foundation::CharactersName::Jelvy), "bad_items_removal_and_dent_fixer");
}

void CarRepair::ShowHelper(float showDelay) {
  if (helperTween) StopRoutine(helperTween);
  helperTween = StartRoutine(After(showDelay, [this] {
    // Cleared first, as this routine is on its last step and a later call must not try to stop it.
    helperTween = {};
    for (auto& dent : *currentDents) {
      if (!dent->IsActive()) continue;
      pointerHelper->SetHint(ScreenPointOf(dent->transform().position()), ScreenPointOf(trashBin->transform().position()),
                             "remove_car_dent", minigames::Helper::LoopType::Restart);
      return;
    }
  }));
}

void CarRepair::HideHelper() {
  if (helperTween) StopRoutine(helperTween);
  helperTween = {};
  pointerHelper->Show(false);
}

void CarRepair::HandlePressedDoneButton() {
  // Done shows once the bin is full; a second tap on its way out changes nothing.
  if (donePressed || countClearDentComplete < settings.countDents) return;
  donePressed = true;
  CompleteRemovingItems();
  DoneButtonSetActive(false);
}

void CarRepair::DoneButtonSetActive(bool active) {
  if (active) {
    settings.done->Show();
  } else {
    settings.done->Hide();
  }
}

}  // namespace garage
