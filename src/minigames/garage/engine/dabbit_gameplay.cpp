#include "minigames/garage/engine/dabbit_gameplay.h"

#include "engine/core/engine.h"
#include "minigames/framework/button_2d.h"
#include "minigames/garage/character_garage.h"
#include "minigames/garage/engine/engine.h"
#include "minigames/garage/engine/engine_cleaning.h"
#include "minigames/garage/engine/engine_refill.h"
#include "minigames/garage/engine/engine_repair.h"
#include "minigames/garage/engine/engine_repair_lighting.h"
#include "minigames/garage/garage.h"
#include "minigames/garage/garage_car.h"
#include "minigames/garage/garage_door.h"
#include "minigames/garage/station_sounds.h"

namespace garage {

void DabbitGameplay::OnCreated() { InitEvents(); }

void DabbitGameplay::InitEvents() {
  if (auto* repair = parts.engineRepair.get()) {
    repair->OnComplete.Add(*this, [this] {
      if (auto* refill = parts.engineRefill.get()) refill->StartAction();
      if (auto* g = settings.garage.get()) g->OnStageFinished();
    });
  }
  if (auto* refill = parts.engineRefill.get()) {
    refill->OnComplete.Add(*this, [this] {
      if (auto* cleaning = parts.engineCleaning.get()) cleaning->StartAction();
    });
  }
  if (auto* cleaning = parts.engineCleaning.get()) {
    cleaning->OnComplete.Add(*this, [this] {
      HandleCompleteGameplay();
      if (auto* g = settings.garage.get()) g->OnStageFinished();
    });
  }
}

void DabbitGameplay::StartOnStartHide() {
  if (GarageCar* c = currentCar.get()) c->Hide();
  if (auto* view = characterGarage.get()) view->Hide();
  if (auto* repair = parts.engineRepair.get()) repair->Init();
  if (auto* door = garageDoor.get()) doorListener = door->OnCompleteLoading.Add(*this, [this] { HandleGarageCompleteLoading(); });
}

void DabbitGameplay::Activate2DButton(GarageCar& garageCar) {
  minigames::Button2D* button = garageCar.FixMotor();
  if (!button) return;
  ShowActionButton(*button);
  button->onClick.push_back([this] { HideHint(); });
  OnActivate2DButton(button->object());
}

void DabbitGameplay::HandleGarageCompleteLoading() {
  StartGameplay();
  if (auto* door = garageDoor.get()) door->OnCompleteLoading.Remove(doorListener);
}

void DabbitGameplay::StartGameplay() {
  if (auto* repair = parts.engineRepair.get()) repair->StartAction();
}

void DabbitGameplay::HandleCompleteGameplay() {
  if (auto* e = parts.engine.get()) e->Complete();
  CallLater(*this, kEngineRunSeconds, [this] {
    garageDoor->Show([this] {
      if (auto* e = parts.engine.get()) e->object().SetActive(false);
      if (auto* lighting = parts.engineRepairLighting.get()) lighting->object().SetActive(false);
      if (GarageCar* c = currentCar.get()) c->Show();
      Complete();
    });
  });
}

void DabbitGameplay::PrepareToRace() {
  if (GarageCar* c = currentCar.get()) c->Show();
  if (auto* view = characterGarage.get()) view->Show();
  CallLater(
      *this, kHelmetDelay,
      [this] {
        if (auto* dabbit = dynamic_cast<DabbitCharacterGarage*>(characterGarage.get())) dabbit->PutTheHelmet();
        CallLater(
            *this, kLeaveDelay, [this] { garageDoor->Show([this] { LoadRaceScene(); }); }, true);
      },
      true);
}

void DabbitGameplay::LoadRaceScene() { engine::LoadScene(kRaceScene, {.async = true}); }

}  // namespace garage
