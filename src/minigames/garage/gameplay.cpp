/*
 * Runs the part of a repair that the stations share. Play creates the car and the character,
 * raises the door, drives the car to the centre and asks the station to show its button; a tap on
 * that button sends the door down and up and leads to StartOnStartHide. CarMoveOut ends the round
 * by raising Complete. Construct has to come before Play, which draws from the car list and uses
 * the door.
 */
#include "minigames/garage/gameplay.h"

#include "engine/core/engine.h"
#include "engine/core/routine.h"
#include "engine/core/tween.h"
#include "minigames/framework/button_2d.h"
#include "minigames/garage/character_garage.h"
#include "minigames/garage/garage.h"
#include "minigames/garage/garage_car.h"
#include "minigames/garage/garage_door.h"
#include "minigames/garage/station_sounds.h"

namespace garage {

void Gameplay::Construct(std::vector<CarData>& carsData, GarageDoor& door) {
  carDatas = carsData;
  garageDoor = door;
}

void Gameplay::SetGarage(Garage& g) { settings.garage = g; }

// CarCreated and CharacterCreated are raised inside this call, so listeners must be added
// beforehand, as Garage::StartGame does. The door and the drive carry on afterwards through
// callbacks.
void Gameplay::Play() {
  currentCar = InstantiateCar();
  characterGarage = InstantiateCharacter();
  CharacterCreated(*characterGarage);
  OnActivate2DButton.Add(*this, [this](engine::Object& button) { ShowHintOnStart(button); });
  garageDoor->Hide([this] { MoveCarToCenter(*currentCar, [this] { Activate2DButton(*currentCar); }); });
}

void Gameplay::HandlePressedActionButton() { LoadingGarageDoor(); }

void Gameplay::LoadingGarageDoor() {
  // The callback comes when the door is fully down and has just been told to rise, so the station
  // can set up its work behind it.
  garageDoor->Show([this] { StartOnStartHide(); });
}

GarageCar& Gameplay::InstantiateCar() {
  int row = engine::Engine::Current().random().Range(0, static_cast<int>(carDatas.size()));
  // at() throws on an empty list, so the list needs at least one row.
  GarageCar& car = carDatas.at(static_cast<size_t>(row)).garageCar(*settings.carParent);
  car.SetPosition(settings.leftPoint->transform().position());
  CarCreated(car);
  return car;
}

CharacterGarage& Gameplay::InstantiateCharacter() { return settings.characterTemplate(object()); }

void Gameplay::MoveCarToCenter(GarageCar& garageCar, std::function<void()> callback) {
  PlayMovingAnimation();
  glm::vec3 centre = settings.centerPoint->transform().position();
  // The drive ends later, when the car may have gone with the scene.
  engine::Ref<GarageCar> car = garageCar;
  engine::tween::MoveTo(garageCar.transform(), centre, GarageCar::kDriveSeconds).Owner(garageCar.object())
      .OnComplete([car, callback = std::move(callback)] {
        // Stop comes first so that it cannot cut off a clip the callback starts. The callback runs
        // even when the car has gone.
        if (GarageCar* c = car.get()) c->Stop();
        if (callback) callback();
      });
}

void Gameplay::CarMoveOut() {
  engine::Ref<GarageCar> car = currentCar;
  glm::vec3 out = settings.outPoint->transform().position();
  // The lambda captures nothing because a coroutine keeps its parameters in its own frame, whereas
  // captures would go with the temporary lambda. One second of waiting and two of driving put
  // Complete about three seconds after the call; if the car has gone by the end of the wait, it is
  // not raised.
  StartRoutine([](Gameplay& self, engine::Ref<GarageCar> car, glm::vec3 out) -> engine::Routine {
    co_await engine::Seconds{kWaitBeforeLeaving};
    // The car may have gone with the scene during the wait.
    if (GarageCar* c = car.get()) c->MoveTo(out, [&self] { self.Complete(); });
  }(*this, car, out));
}

void Gameplay::ShowActionButton(minigames::Button2D& button2D) {
  button2D.Show();
  engine::Ref<minigames::Button2D> button = button2D;
  button2D.onClick.push_back([this, button] {
    HandlePressedActionButton();
    button->Hide();
  });
}

void Gameplay::ShowHintOnStart(engine::Object& obj) {
  ShowHint(obj, obj.transform().position(), minigames::Helper::HelperType::Scale);
}

void Gameplay::ShowHint(engine::Object& obj, glm::vec3 targetPos, minigames::Helper::HelperType helperType) {
  // A station may be built without the pointing hand (the battery's wiring leaves it out).
  auto* helper = settings.pointerHelper.get();
  if (!helper) return;
  helper->SetHint(obj, helperType, ScreenPointOf(targetPos), "click_on_" + obj.name(), true, false);
}

void Gameplay::HideHint() {
  // A station may be built without the pointing hand (see ShowHint).
  if (auto* helper = settings.pointerHelper.get()) helper->Show(false);
}

}  // namespace garage

namespace garage {
GarageCar* Gameplay::car() const { return currentCar.get(); }
CharacterGarage* Gameplay::character() const { return characterGarage.get(); }
}  // namespace garage
