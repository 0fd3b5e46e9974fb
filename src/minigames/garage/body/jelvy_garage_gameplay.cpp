/*
 * Strings the station's steps together by hearing the end of one and starting the next: items
 * removed brings the patches, dents fixed the glass, glass changed the painting, and painting done
 * sends the car out. Play picks the dents and breaks the window beforehand, and the action button
 * starts the repair. The repair and the painting both work on currentDents itself, so it must stay
 * in place, and it shrinks as dents are painted.
 */
#include "minigames/garage/body/jelvy_garage_gameplay.h"

#include <memory>

#include "minigames/framework/button_2d.h"
#include "minigames/framework/coin_frame.h"
#include "minigames/framework/progress/activity_progress_bar.h"
#include "minigames/garage/body/car_painting.h"
#include "minigames/garage/body/car_repair.h"
#include "minigames/garage/body/car_window.h"
#include "minigames/garage/body/glass_changer.h"
#include "minigames/garage/character_garage.h"
#include "minigames/garage/garage.h"
#include "minigames/garage/garage_car.h"
#include "minigames/garage/station_sounds.h"
#include "minigames/garage/trash_bin.h"

namespace garage {

void JelvyGarageGameplay::Construct(minigames::CoinFrame& frame, Panel& p, TrashBin& bin) {
  coinFrame = frame;
  panel = p;
  trashBin = bin;
}

void JelvyGarageGameplay::OnSceneStart() {
  parts.carRepair->CompleteRemovingItems.Add(*this, [this] { ShowPatches(); });
  parts.carRepair->CompleteFixingDents.Add(*this, [this] {
    panel->Hide();
    // A car without a window has no glass to change.
    if (CarWindow* window = currentCar->carWindow()) parts.glassChanger->StartChanging(*trashBin, *window);
  });
  parts.glassChanger->CompleteGlassChanging.Add(*this, [this] {
    parts.carPainting->StartPaiting(currentDents);
    StageFinished();
  });
  parts.carPainting->CompletePainting.Add(*this, [this] {
    CarMoveOut();
    StageFinished();
  });
}

void JelvyGarageGameplay::StageFinished() {
  if (auto* bar = settings.garage->progressBar()) bar->MoveToNextItem();
}

// Emptiness is tested before each pick, so an empty list gives an empty result whatever the count.
std::vector<engine::Ref<Dent>> JelvyGarageGameplay::GetRandomDents(int count, std::vector<engine::Ref<Dent>>& dents) {
  std::vector<engine::Ref<Dent>> picked;
  for (int i = 0; i < count && !dents.empty(); ++i) picked.push_back(GetRandomItem(dents));
  return picked;
}

void JelvyGarageGameplay::Play() {
  Gameplay::Play();
  GarageCar& car = *currentCar;
  currentDents = GetRandomDents(kDentCount, car.dents());
  // A copy, so that drawing kinds here leaves parts.dentDatas as it was.
  std::vector<DentData> kinds = parts.dentDatas;
  for (auto& dent : currentDents) {
    if (!kinds.empty()) dent->Show(GetRandomItem(kinds), *trashBin);
  }
  if (CarWindow* window = car.carWindow()) window->ShowBrokenGlass();
}

void JelvyGarageGameplay::HandlePressedActionButton() { LoadingGarageDoor(); }

void JelvyGarageGameplay::LoadingGarageDoor() {
  Gameplay::LoadingGarageDoor();
  // Until this is set the repair holds an empty list and would unlock nothing when the door
  // reports that loading is complete.
  parts.carRepair->SetDents(currentDents);
  parts.carRepair->ShowHelper(CarRepair::kFirstHintDelay);
}

void JelvyGarageGameplay::StartOnStartHide() {
  trashBin->Show();
  characterGarage->Hide();
}

void JelvyGarageGameplay::PlayMovingAnimation() {
  currentCar->PlayAnimation("normal_drive", true);
}

void JelvyGarageGameplay::Activate2DButton(GarageCar& garageCar) {
  minigames::Button2D* button = garageCar.FixDents();
  if (!button) return;
  ShowActionButton(*button);
  button->onClick.push_back([this] { HideHint(); });
  OnActivate2DButton(button->object());
}

void JelvyGarageGameplay::ShowPatches() {
  Panel* strip = &*panel;
  // Shared because Add returns the id only after the lambda is built; the lambda reads it later to
  // drop itself after one showing.
  auto once = std::make_shared<engine::ListenerId>();
  *once = strip->OnShowPanel.Add(*this, [this, once](const std::vector<engine::Ref<DraggableUIItem>>& cards) {
    panel->OnShowPanel.Remove(*once);
    // Without a live first card and first dent the hint has no start or end, so the drag listeners
    // that would hide it are skipped too.
    if (cards.empty() || !cards.front() || currentDents.empty() || !currentDents.front()) return;
    ShowHint(cards.front()->object(), currentDents.front()->transform().position(), minigames::Helper::HelperType::DragNDrop);
    // The strip may still list a card placed, and so gone, since an earlier showing.
    for (const auto& card : cards) {
      if (auto* c = card.get()) c->BeginDrag.Add(*this, [this] { HideHint(); });
    }
  });
  strip->Show(parts.patches, false);
  coinFrame->Hide();
}

}  // namespace garage
