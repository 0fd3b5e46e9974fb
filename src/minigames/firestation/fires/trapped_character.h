#pragma once
// A friend trapped at a window of a burning building. It calls for help until it is saved; a
// tap asks the truck to come; then it climbs down the ladder (or jumps onto Jelvy's air bag),
// runs off to the right and is gone.
#include <string>

#include <glm/glm.hpp>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/input/pointer_events.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"

namespace engine {
class Animator;
}

namespace firestation {

class FireCar;

class INotSaveCharacter {
 public:
  virtual ~INotSaveCharacter() = default;
  virtual void PlaySound() = 0;
};

class NotSaveCharacterInFire : public engine::Component, public engine::PressListener, public INotSaveCharacter {
 public:
  struct Settings {
    /// The ladder's reach: 1 or 2; it also sets the pace of the way down.
    int level = 1;
    /// From the friend to where the truck stops under it.
    float ladderOffsetPosX = 0.0f;
    /// The local height it lands at.
    float savePosY = -5.0f;
    int ladderLayer = 0;
  };
  static constexpr float kStepSeconds = 0.5f;
  static constexpr float kHintSeconds = 4.0f;
  static constexpr float kRunDistance = 15.0f;
  static constexpr float kRunSeconds = 3.0f;
  static constexpr float kFirstCallMaxSeconds = 5.0f;
  static constexpr int kCallGapMin = 3;
  static constexpr int kCallGapMax = 7;
  static constexpr int kDownOrder = 4;

  NotSaveCharacterInFire() = default;
  explicit NotSaveCharacterInFire(Settings s) : settings(s) {}

  void InitCharacter(const engine::Template& look, const std::string& name = "Look");
  void Init(FireCar& car, std::string downTrigger);
  void SetActive(bool value);
  bool Active() const { return active; }
  void PlaySound() override;
  engine::Routine HelpMe();
  void MoveDownByLadder();

  int level() const { return settings.level; }
  engine::Object* look() const { return character.get(); }

  bool saved = false;

  engine::Event<> SaveCharacter;
  engine::Event<> OnPressed;
  engine::Event<glm::vec3> OnHint;
  engine::Event<> OnHideHint;

 private:
  void MousePressed() override;
  void OnDestroyed() override { OnHideHint(); }
  void TruckArrived();
  engine::Routine ComeDown();
  void Land();
  void RanOff();

  Settings settings;
  engine::Ref<FireCar> fireCar{};
  engine::Ref<engine::Animator> animator{};
  bool active = true;
  engine::Ref<engine::Object> character{};
  std::string getDownTrigger = "GetDown";
  bool hinted = false;
};

}  // namespace firestation
