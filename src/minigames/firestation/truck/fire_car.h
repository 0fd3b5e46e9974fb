#pragma once
// The fire trucks of the rescue: Torvik's with its ladder and Jelvy's with its air bag and pump.
// A truck drives right on its own, stops at each burning building, drives under a trapped friend
// when asked, and puts out its hose once the building is empty.
#include <functional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/tween.h"
#include "minigames/firestation/runner/track.h"

namespace engine {
class Animator;
class Armature;
class Collider;
}  // namespace engine
namespace minigames {
class Helper;
}

namespace firestation {

class FirePump;
class Hose;
class RunnerCamera;

class FireCar : public engine::Component, public ICar {
 public:
  struct Settings {
    float speed = 5.0f;
    engine::Ref<engine::Armature> carArmature{};
    engine::Ref<engine::Animator> carAnimator{};
    engine::Ref<engine::Object> dialogView{};
    /// Its first child is the friend at the wheel.
    engine::Ref<engine::Object> characterPositioner{};
    engine::Ref<Hose> hose{};
    /// The hose's local height when folded in.
    float hoseHidePos = 0.0f;
  };
  static constexpr float kMoveSeconds = 2.0f;
  static constexpr float kFoldSeconds = 0.5f;
  static constexpr float kDialogSeconds = 2.0f;
  static constexpr float kDressDelay = 0.1f;
  static constexpr float kCameraSpeed = 30.0f;
  /// An animator takes a moment to move into the state it was asked for.
  static constexpr float kAnimatorSettle = 0.05f;

  FireCar() = default;
  explicit FireCar(Settings s) : settings(std::move(s)) {}

  void StartMove();
  void MoveToX(float x, std::function<void()> callback);
  void Stop();
  virtual void ActiveHose(engine::Transform* firePos);
  void FoldHoses();
  virtual void HandleFoldHose() {}
  virtual void HandleCharacterCompleteMove() {}
  virtual void HandleStop() {}
  virtual void HandlePrepareCarToCharacter(int level, std::function<void()> callback);
  void ShowDialogView();
  bool IsFreezeCar() const { return freezeCar || tween != 0; }
  void FreezeCar() { freezeCar = true; }
  void UnFreezeCar();
  void CloseLadders();
  void ActionAfterLadderSetup(std::function<void()> callback);
  void UnSubscribeToLadderAction();
  void InitCharacterSortingLayer();
  void SetCharacterClothes(engine::Transform& characterTransform, const std::string& label);
  void SetPointerHelper(minigames::Helper& pointer);
  void SetRunnerCamera(RunnerCamera& camera);
  void PlayAnimation(engine::Armature& armature, const std::string& name, int playTimes, std::function<void(std::string)> callback);
  /// Sets the animator's `paraName` to `value`, then calls back once the state `name` has played.
  void PlayAnimation(engine::Animator& animator, const std::string& name, const std::string& paraName, int value,
                     std::function<void(std::string)> callback);

  bool moving() const { return isMoving; }
  Hose* hose() const { return settings.hose.get(); }
  engine::Object* dialog() const { return settings.dialogView.get(); }
  float speed() const { return settings.speed; }

  engine::Event<bool> HoseActive;

 protected:
  void OnSceneStart() override;
  /// Drive on: after the hose is in, or at the start.
  void DriveOn();
  void PlayCar(const std::string& clip, int times);
  void DressDriver();

  Settings settings;
  engine::Ref<RunnerCamera> runnerCamera{};
  glm::vec3 hoseShowPos{0.0f};
  bool isMoving = false;
  engine::TweenId tween = 0;
  bool freezeCar = false;
  /// The clip that put the truck's ladder up ("default_1up"); its "..._down" twin folds it as the
  /// friend lands.
  std::string raisedLadder;
  engine::RoutineHandle enumerator{};

 private:
  void Tick() override;
  engine::Routine HideDialog();
};

class TorvikFireCar : public FireCar {
 public:
  TorvikFireCar(Settings s, engine::Ref<engine::Armature> hoseArmature) : FireCar(std::move(s)), hoseArmature(std::move(hoseArmature)) {}

  void ActiveHose(engine::Transform* firePos) override;
  void HandleFoldHose() override;
  void HandleCharacterCompleteMove() override;
  void HandlePrepareCarToCharacter(int level, std::function<void()> callback) override;

 private:
  engine::Ref<engine::Armature> hoseArmature;
};

/// The air bag on Jelvy's truck: a friend jumping through it lands.
class JelvyCarTrigger : public engine::Component {
 public:
  engine::Event<> JumpToAirBag;

 private:
  void OnTriggerEnter(engine::Collider& other) override;
};

class JelvyFireCar : public FireCar {
 public:
  JelvyFireCar(Settings s, engine::Ref<FirePump> pump, engine::Ref<JelvyCarTrigger> airBag)
      : FireCar(std::move(s)), firePump(std::move(pump)), jelvyCarTrigger(std::move(airBag)) {}

  /// The close view on the pump at the first stop: the camera's size, and its centre from the pump
  /// (high enough that the valve stands clear of the hearts).
  static constexpr float kPumpCloseSize = 2.0f;
  static constexpr glm::vec2 kPumpCloseFocus{0.45f, 0.8f};

  firestation::FirePump* pump() const { return firePump.get(); }
  bool connected() const { return isConnect; }

  void HandleFoldHose() override;
  void HandleCharacterCompleteMove() override;
  void HandleStop() override;

 private:
  void OnSceneStart() override;

  engine::Ref<firestation::FirePump> firePump;
  engine::Ref<JelvyCarTrigger> jelvyCarTrigger;
  bool isConnect = false;
};

}  // namespace firestation
