#pragma once
// What every repair station of the garage shares: a car drives in, the friend waits beside it,
// the station's fix button appears on the car, and a tap on it rolls the door down and up again
// onto the station's own work.
#include <functional>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "foundation/names.h"
#include "minigames/framework/helper.h"

namespace minigames {
class Button2D;
}  // namespace minigames

namespace garage {

class CharacterGarage;
class Garage;
class GarageCar;
class GarageDoor;

/// One row of the garage's car list: a model and how to build it.
struct CarData {
  foundation::CarType carType = foundation::CarType::Car1;
  std::function<GarageCar&(engine::Object& parent)> garageCar{};
};

class Gameplay : public engine::Component {
 public:
  struct Settings {
    std::function<CharacterGarage&(engine::Object& parent)> characterTemplate{};
    engine::Ref<engine::Object> carParent{};
    engine::Ref<engine::Object> leftPoint{};
    engine::Ref<engine::Object> centerPoint{};
    engine::Ref<engine::Object> outPoint{};
    engine::Ref<minigames::Helper> pointerHelper{};
    engine::Ref<Garage> garage{};
  };

  static constexpr float kWaitBeforeLeaving = 1.0f;

  Gameplay() = default;
  explicit Gameplay(Settings s) : settings(std::move(s)) {}
  void Construct(std::vector<CarData>& carsData, GarageDoor& garageDoor);
  /// The controller is made after its stations, so it is handed over once it exists.
  void SetGarage(Garage& g);

  virtual void Play();
  virtual void HandlePressedActionButton();
  virtual void LoadingGarageDoor();
  virtual void StartOnStartHide() {}
  virtual void PlayMovingAnimation() = 0;
  virtual void Activate2DButton(GarageCar& garageCar) = 0;
  void UnSubscribeStartHideDoor() {}

  GarageCar& InstantiateCar();
  CharacterGarage& InstantiateCharacter();
  void MoveCarToCenter(GarageCar& garageCar, std::function<void()> callback);
  /// Waits a second, then drives the car off and reports the repair done.
  void CarMoveOut();
  void ShowActionButton(minigames::Button2D& button2D);
  void ShowHintOnStart(engine::Object& obj);
  void ShowHint(engine::Object& obj, glm::vec3 targetPos, minigames::Helper::HelperType helperType);
  void HideHint();

  GarageCar* car() const;
  CharacterGarage* character() const;

  engine::Event<> Complete;
  engine::Event<GarageCar&> CarCreated;
  engine::Event<CharacterGarage&> CharacterCreated;
  engine::Event<engine::Object&> OnActivate2DButton;

 protected:
  Settings settings;
  engine::Ref<CharacterGarage> characterGarage;
  engine::Ref<GarageCar> currentCar;
  std::vector<CarData> carDatas;
  engine::Ref<GarageDoor> garageDoor;
};

}  // namespace garage
