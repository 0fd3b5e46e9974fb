/*
 * Runs the flat tyre station by chaining its parts through their events. The jack is activated
 * first; its completion hands the wheel to the wheel changer, whose MoveToNextScene swaps the car
 * for the tyre close-up. When the repair completes, the garage door covers the return of the
 * mended car and the gameplay is completed. Finished steps along the way are reported to the
 * garage with OnStageFinished.
 */
#include "minigames/garage/wheel/torvik_gameplay.h"

#include <string>

#include "engine/render/camera.h"
#include "foundation/screen/camera_aspect_ratio_fitter.h"
#include "minigames/framework/button_2d.h"
#include "minigames/framework/progress/activity_progress_bar.h"
#include "minigames/garage/character_garage.h"
#include "minigames/garage/garage.h"
#include "minigames/garage/garage_car.h"
#include "minigames/garage/garage_door.h"
#include "minigames/garage/wheel/jack_controller.h"
#include "minigames/garage/wheel/wheel_changer.h"
#include "minigames/garage/wheel/wheel_repair.h"
#include "minigames/garage/wheel/wheels.h"

namespace garage {

void TorvikGameplay::OnCreated() {
  parts.wheelChanger->MoveToNextScene.Add(*this, [this] {
    currentCar->Hide();
    parts.jackController->Hide();
    parts.wheelRepair->StartPlay();
  });
  parts.jackController->Complete.Add(*this, [this] { HandleJackComplete(); });
  parts.wheelRepair->OnComplete.Add(*this, [this] { HandleCompleteGameplay(); });
  parts.wheelRepair->OnComplete.Add(*this, [this] { settings.garage->OnStageFinished(); });
  parts.wheelRepair->OnStepFinished.Add(*this, [this] { settings.garage->OnStageFinished(); });
}

void TorvikGameplay::Play() {
  Gameplay::Play();
  // Picks the wheel that is flat this time; the button, the animation and the wheel changer then
  // work on that one.
  if (Wheels* wheels = currentCar->wheels()) wheels->Init();
  // The station works close to the car, whatever the screen; a scene may leave the sizing to the
  // camera alone, without a fitter.
  if (auto* fitter = parts.ratioFitter.get())
    fitter->SetStaticOrthographicSize(kCameraSize);
  else if (engine::Camera* camera = engine::Camera::main())
    camera->settings.orthographicSize = kCameraSize;
}

void TorvikGameplay::StartOnStartHide() {
  characterGarage->Hide();
  parts.jackController->Activate(*currentCar);
}

void TorvikGameplay::PlayMovingAnimation() {
  GarageCar* c = &*currentCar;
  Wheels* wheels = c->wheels();
  // A car without Wheels falls back to the left clip, "flat_tire_l".
  bool left = !wheels || wheels->CurrentWheelType() == WheelType::Left;
  c->PlayAnimation(std::string("flat_tire_") + (left ? "l" : "r"), true);
}

void TorvikGameplay::Activate2DButton(GarageCar& garageCar) {
  minigames::Button2D* button = garageCar.FixWheels();
  if (!button) return;
  if (Wheels* wheels = garageCar.wheels()) {
    glm::vec3 at = wheels->CurrentWheel().wheelModel->transform().position();
    glm::vec3 was = button->transform().position();
    // Only x and y follow the wheel; the button keeps its own depth. A wheel at y -1.0 puts the
    // button at -0.4.
    button->transform().SetPosition({at.x, at.y + kButtonLift, was.z});
  }
  ShowActionButton(*button);
  button->onClick.push_back([this] { HideHint(); });
  OnActivate2DButton(button->object());
}

void TorvikGameplay::HandleJackComplete() {
  if (auto* bar = settings.garage->progressBar()) bar->MoveToNextItem();
  Wheels* wheels = currentCar->wheels();
  if (!wheels) return;
  parts.wheelChanger->PrepareToChange(*wheels);
  // The changer raises this only after the last screw is out, so subscribing after PrepareToChange
  // misses nothing.
  parts.wheelChanger->OnStepFinished.Add(*this, [this] { settings.garage->OnStageFinished(); });
}

void TorvikGameplay::HandleCompleteGameplay() {
  // The swap waits for the door's callback, and the car gets its round tyre back before it is
  // shown.
  garageDoor->Show([this] {
    parts.wheelRepair->HideCloseUp();
    GarageCar& car = *currentCar;
    // glm takes w first, so this is the identity: the car stands level again.
    car.transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (Wheels* wheels = car.wheels()) wheels->ResetBrokenWheel();
    car.Show();
    Complete();
  });
}

}  // namespace garage
