#include "minigames/garage/battery/dunmo_gameplay.h"

#include "foundation/names.h"
#include "foundation/services/analytics_logger.h"
#include "minigames/framework/button_2d.h"
#include "minigames/garage/battery/battery_scene.h"
#include "minigames/garage/character_garage.h"
#include "minigames/garage/garage.h"
#include "minigames/garage/garage_car.h"
#include "minigames/garage/garage_door.h"

namespace garage {

void DunmoGameplay::Play() {
  Gameplay::Play();
  if (auto* battery = parts.battery.get()) battery->CompleteScene.Add(*this, [this] { HandleBatteryCharged(); });
}

void DunmoGameplay::PlayMovingAnimation() {
  if (GarageCar* c = currentCar.get()) c->PlayAnimation(kDriveAnimation, true);
}

void DunmoGameplay::Activate2DButton(GarageCar& garageCar) {
  minigames::Button2D* button = garageCar.FixEnergy();
  if (!button) return;
  ShowActionButton(*button);
  button->onClick.push_back([this] { HideHint(); });
  OnActivate2DButton(button->object());
}

void DunmoGameplay::StartOnStartHide() {
  GarageDoor* door = garageDoor.get();
  if (!complete) {
    if (door) doorListener = door->OnCompleteLoading.Add(*this, [this] { HandleGarageCompleteLoading(); });
    if (auto* battery = parts.battery.get()) {
      battery->Show();
      battery->OnStepFinished.Add(*this, [this] {
        if (auto* g = settings.garage.get()) g->OnStageFinished();
      });
    }
    if (auto* wall = parts.garageScene.get()) wall->Hide();
    if (auto* view = characterGarage.get()) view->Hide();
    // The car would stand in front of the close-up; it waits out of sight.
    if (GarageCar* c = currentCar.get()) c->Hide();
    return;
  }
  if (door) door->OnCompleteLoading.Remove(doorListener);
  if (auto* battery = parts.battery.get()) battery->Hide();
  if (auto* wall = parts.garageScene.get()) wall->Show();
  if (GarageCar* c = currentCar.get()) c->Show();
  UnSubscribeStartHideDoor();
  Complete();
}

void DunmoGameplay::HandleGarageCompleteLoading() {
  if (!complete)
    if (auto* battery = parts.battery.get()) battery->ShowPanelWithCabels();
}

void DunmoGameplay::HandleBatteryCharged() {
  foundation::AnalyticsLogger::LogEvent("garage_flows", foundation::Name(foundation::CharactersName::Dunmo), "battery");
  complete = true;
  LoadingGarageDoor();
}

}  // namespace garage
