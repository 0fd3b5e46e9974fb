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
  parts.battery->CompleteScene.Add(*this, [this] { HandleBatteryCharged(); });
}

void DunmoGameplay::PlayMovingAnimation() {
  currentCar->PlayAnimation(kDriveAnimation, true);
}

void DunmoGameplay::Activate2DButton(GarageCar& garageCar) {
  minigames::Button2D* button = garageCar.FixEnergy();
  if (!button) return;
  ShowActionButton(*button);
  button->onClick.push_back([this] { HideHint(); });
  OnActivate2DButton(button->object());
}

void DunmoGameplay::StartOnStartHide() {
  // The workshop's wall is hidden behind the close-up only where the station was given one.
  if (!complete) {
    doorListener = garageDoor->OnCompleteLoading.Add(*this, [this] { HandleGarageCompleteLoading(); });
    parts.battery->Show();
    parts.battery->OnStepFinished.Add(*this, [this] { settings.garage->OnStageFinished(); });
    // The station's builder takes the garage's back wall as optional.
    if (auto* wall = parts.garageScene.get()) wall->Hide();
    characterGarage->Hide();
    // The car would stand in front of the close-up; it waits out of sight.
    currentCar->Hide();
    return;
  }
  garageDoor->OnCompleteLoading.Remove(doorListener);
  parts.battery->Hide();
  if (auto* wall = parts.garageScene.get()) wall->Show();  // optional, as above
  currentCar->Show();
  UnSubscribeStartHideDoor();
  Complete();
}

void DunmoGameplay::HandleGarageCompleteLoading() {
  if (!complete) parts.battery->ShowPanelWithCabels();
}

void DunmoGameplay::HandleBatteryCharged() {
  foundation::AnalyticsLogger::LogEvent("garage_flows", foundation::Name(foundation::CharactersName::Dunmo), "battery");
  complete = true;
  LoadingGarageDoor();
}

}  // namespace garage
