/*
 * Drives the engine station as a chain of events. StartOnStartHide prepares the repair and waits
 * for the door; its loading event starts the repair, whose end starts the refill, whose end starts
 * the cleaning. When cleaning ends the engine runs, the door is shown and the car takes the
 * engine's place. PrepareToRace is a separate sequence that ends by loading the race scene.
 */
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
  // The garage hears of a finished stage after the repair and after the cleaning; the refill
  // passes straight on without reporting one.
  parts.engineRepair->OnComplete.Add(*this, [this] {
    parts.engineRefill->StartAction();
    settings.garage->OnStageFinished();
  });
  parts.engineRefill->OnComplete.Add(*this, [this] { parts.engineCleaning->StartAction(); });
  parts.engineCleaning->OnComplete.Add(*this, [this] {
    HandleCompleteGameplay();
    settings.garage->OnStageFinished();
  });
}

void DabbitGameplay::StartOnStartHide() {
  currentCar->Hide();
  characterGarage->Hide();
  parts.engineRepair->Init();
  doorListener = garageDoor->OnCompleteLoading.Add(*this, [this] { HandleGarageCompleteLoading(); });
}

void DabbitGameplay::Activate2DButton(GarageCar& garageCar) {
  minigames::Button2D* button = garageCar.FixMotor();
  // A car that gives no motor button gets no hint and raises no event.
  if (!button) return;
  ShowActionButton(*button);
  button->onClick.push_back([this] { HideHint(); });
  OnActivate2DButton(button->object());
}

void DabbitGameplay::HandleGarageCompleteLoading() {
  StartGameplay();
  // The listener serves one loading only; left in place, another loading event would start the
  // repair again.
  garageDoor->OnCompleteLoading.Remove(doorListener);
}

void DabbitGameplay::StartGameplay() {
  parts.engineRepair->StartAction();
}

void DabbitGameplay::HandleCompleteGameplay() {
  parts.engine->Complete();
  CallLater(*this, kEngineRunSeconds, [this] {
    // The swap waits for the door's callback, and Complete() comes last, when the car is already
    // back.
    garageDoor->Show([this] {
      parts.engine->object().SetActive(false);
      parts.engineRepairLighting->object().SetActive(false);
      currentCar->Show();
      Complete();
    });
  });
}

void DabbitGameplay::PrepareToRace() {
  currentCar->Show();
  characterGarage->Show();
  CallLater(
      *this, kHelmetDelay,
      [this] {
        // Another kind of character skips the helmet but still leaves. The door is called 2.5 +
        // 3.5 = 6 seconds after PrepareToRace.
        if (auto* dabbit = dynamic_cast<DabbitCharacterGarage*>(&*characterGarage)) dabbit->PutTheHelmet();
        CallLater(
            *this, kLeaveDelay, [this] { garageDoor->Show([this] { LoadRaceScene(); }); }, true);
      },
      true);
}

void DabbitGameplay::LoadRaceScene() { engine::LoadScene(kRaceScene, {.async = true}); }

}  // namespace garage
