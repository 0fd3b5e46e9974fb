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
  if (auto* changer = parts.wheelChanger.get()) {
    changer->MoveToNextScene.Add(*this, [this] {
      if (auto* c = currentCar.get()) c->Hide();
      if (auto* jack = parts.jackController.get()) jack->Hide();
      if (auto* repair = parts.wheelRepair.get()) repair->StartPlay();
    });
  }
  if (auto* jack = parts.jackController.get()) jack->Complete.Add(*this, [this] { HandleJackComplete(); });
  if (auto* repair = parts.wheelRepair.get()) {
    repair->OnComplete.Add(*this, [this] { HandleCompleteGameplay(); });
    repair->OnComplete.Add(*this, [this] {
      if (auto* g = settings.garage.get()) g->OnStageFinished();
    });
    repair->OnStepFinished.Add(*this, [this] {
      if (auto* g = settings.garage.get()) g->OnStageFinished();
    });
  }
}

void TorvikGameplay::Play() {
  Gameplay::Play();
  if (GarageCar* c = currentCar.get()) {
    if (Wheels* wheels = c->wheels()) wheels->Init();
  }
  // The station works close to the car, whatever the screen.
  if (auto* fitter = parts.ratioFitter.get())
    fitter->SetStaticOrthographicSize(kCameraSize);
  else if (engine::Camera* camera = engine::Camera::main())
    camera->settings.orthographicSize = kCameraSize;
}

void TorvikGameplay::StartOnStartHide() {
  if (auto* view = characterGarage.get()) view->Hide();
  GarageCar* c = currentCar.get();
  if (auto* jack = parts.jackController.get(); jack && c) jack->Activate(*c);
}

void TorvikGameplay::PlayMovingAnimation() {
  GarageCar* c = currentCar.get();
  if (!c) return;
  Wheels* wheels = c->wheels();
  bool left = !wheels || wheels->CurrentWheelType() == WheelType::Left;
  c->PlayAnimation(std::string("flat_tire_") + (left ? "l" : "r"), true);
}

void TorvikGameplay::Activate2DButton(GarageCar& garageCar) {
  minigames::Button2D* button = garageCar.FixWheels();
  if (!button) return;
  if (Wheels* wheels = garageCar.wheels()) {
    if (auto* tyre = wheels->CurrentWheel().wheelModel.get()) {
      glm::vec3 at = tyre->transform().position();
      glm::vec3 was = button->transform().position();
      button->transform().SetPosition({at.x, at.y + kButtonLift, was.z});
    }
  }
  ShowActionButton(*button);
  button->onClick.push_back([this] { HideHint(); });
  OnActivate2DButton(button->object());
}

void TorvikGameplay::HandleJackComplete() {
  if (auto* g = settings.garage.get()) {
    if (auto* bar = g->progressBar()) bar->MoveToNextItem();
  }
  GarageCar* c = currentCar.get();
  auto* changer = parts.wheelChanger.get();
  if (!c || !changer || !c->wheels()) return;
  changer->PrepareToChange(*c->wheels());
  changer->OnStepFinished.Add(*this, [this] {
    if (auto* g = settings.garage.get()) g->OnStageFinished();
  });
}

void TorvikGameplay::HandleCompleteGameplay() {
  garageDoor->Show([this] {
    if (auto* repair = parts.wheelRepair.get()) repair->HideCloseUp();
    if (GarageCar* c = currentCar.get()) {
      c->transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
      if (Wheels* wheels = c->wheels()) wheels->ResetBrokenWheel();
      c->Show();
    }
    Complete();
  });
}

}  // namespace garage
