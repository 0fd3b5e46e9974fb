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
  CarRepair* repair = parts.carRepair.get();
  GlassChanger* changer = parts.glassChanger.get();
  CarPainting* painting = parts.carPainting.get();
  if (repair) {
    repair->CompleteRemovingItems.Add(*this, [this] { ShowPatches(); });
    repair->CompleteFixingDents.Add(*this, [this] {
      if (auto* strip = panel.get()) strip->Hide();
      GarageCar* c = currentCar.get();
      auto* bin = trashBin.get();
      if (auto* g = parts.glassChanger.get(); g && c && bin && c->carWindow()) g->StartChanging(*bin, *c->carWindow());
    });
  }
  if (changer) {
    changer->CompleteGlassChanging.Add(*this, [this] {
      if (auto* p = parts.carPainting.get()) p->StartPaiting(currentDents);
      StageFinished();
    });
  }
  if (painting) {
    painting->CompletePainting.Add(*this, [this] {
      CarMoveOut();
      StageFinished();
    });
  }
}

void JelvyGarageGameplay::StageFinished() {
  if (auto* g = settings.garage.get()) {
    if (auto* bar = g->progressBar()) bar->MoveToNextItem();
  }
}

std::vector<engine::Ref<Dent>> JelvyGarageGameplay::GetRandomDents(int count, std::vector<engine::Ref<Dent>>& dents) {
  std::vector<engine::Ref<Dent>> picked;
  for (int i = 0; i < count && !dents.empty(); ++i) picked.push_back(GetRandomItem(dents));
  return picked;
}

void JelvyGarageGameplay::Play() {
  Gameplay::Play();
  GarageCar* c = currentCar.get();
  if (!c) return;
  currentDents = GetRandomDents(kDentCount, c->dents());
  std::vector<DentData> kinds = parts.dentDatas;
  for (auto& ref : currentDents) {
    if (Dent* dent = ref.get(); dent && !kinds.empty() && trashBin) dent->Show(GetRandomItem(kinds), *trashBin);
  }
  if (CarWindow* window = c->carWindow()) window->ShowBrokenGlass();
}

void JelvyGarageGameplay::HandlePressedActionButton() { LoadingGarageDoor(); }

void JelvyGarageGameplay::LoadingGarageDoor() {
  Gameplay::LoadingGarageDoor();
  if (auto* repair = parts.carRepair.get()) {
    repair->SetDents(currentDents);
    repair->ShowHelper(CarRepair::kFirstHintDelay);
  }
}

void JelvyGarageGameplay::StartOnStartHide() {
  if (auto* bin = trashBin.get()) bin->Show();
  if (auto* view = characterGarage.get()) view->Hide();
}

void JelvyGarageGameplay::PlayMovingAnimation() {
  if (GarageCar* c = currentCar.get()) c->PlayAnimation("normal_drive", true);
}

void JelvyGarageGameplay::Activate2DButton(GarageCar& garageCar) {
  minigames::Button2D* button = garageCar.FixDents();
  if (!button) return;
  ShowActionButton(*button);
  button->onClick.push_back([this] { HideHint(); });
  OnActivate2DButton(button->object());
}

void JelvyGarageGameplay::ShowPatches() {
  Panel* strip = panel.get();
  if (!strip) return;
  auto once = std::make_shared<engine::ListenerId>();
  *once = strip->OnShowPanel.Add(*this, [this, once](const std::vector<engine::Ref<DraggableUIItem>>& cards) {
    if (auto* s = panel.get()) s->OnShowPanel.Remove(*once);
    if (cards.empty() || !cards.front() || currentDents.empty() || !currentDents.front()) return;
    ShowHint(cards.front()->object(), currentDents.front()->transform().position(), minigames::Helper::HelperType::DragNDrop);
    for (const auto& card : cards) {
      if (auto* c = card.get()) c->BeginDrag.Add(*this, [this] { HideHint(); });
    }
  });
  strip->Show(parts.patches, false);
  if (auto* frame = coinFrame.get()) frame->Hide();
}

}  // namespace garage
