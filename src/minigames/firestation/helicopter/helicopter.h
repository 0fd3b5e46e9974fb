#pragma once
// The fire helicopter of Dunmo's rescue. It flies over a stranded friend and lowers its ladder,
// carries everyone to the shore, scoops water from the sea and, over a fire, waits for a tap on
// itself to drop the water.
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/input/pointer_events.h"
#include "minigames/firestation/runner/runner_camera.h"

namespace engine {
class Armature;
class BoxCollider2D;
}  // namespace engine

namespace firestation {

class NotSavingCharacterHelicopter;

enum class HelicopterState : int { Avariable = 0, NotAvariable = 1, ReadyToTap = 2 };

class Helicopter : public engine::Component, public engine::PointerClickHandler {
 public:
  struct Settings {
    engine::Ref<engine::Armature> armatureComponent{};
    /// Added to a tapped thing's x to put the helicopter's ladder over it.
    float XHelicopterOffset = 0.0f;
    engine::Ref<engine::Object> ladder{};
    engine::Ref<engine::Object> safetyPoint{};
    /// Its first child is the pilot.
    engine::Ref<engine::Object> characterPositioner{};
    engine::Ref<engine::Object> waterPoint{};
    engine::Ref<engine::Object> firePoint{};
    engine::Ref<engine::Object> outPoint{};
    /// The local height it lands at on the shore.
    float islandYPosition = 0.0f;
    /// The seats on the shore, in rescue order.
    std::vector<engine::Ref<engine::Object>> points{};
    engine::Ref<engine::Object> water{};
    engine::Ref<engine::Object> hand{};
    /// Its tap area, off until the fires.
    engine::Ref<engine::BoxCollider2D> boxCollider2D{};
    engine::Ref<engine::Object> crewPositioner{};
    engine::Ref<engine::Object> crewOtherPositioner{};
  };
  static constexpr float kFlySeconds = 1.0f;
  static constexpr float kLadderSeconds = 1.0f;
  static constexpr float kLadderDownY = 0.5f;
  static constexpr float kLadderUpY = 1.5f;
  static constexpr float kToShoreSeconds = 5.0f;
  static constexpr float kLandSeconds = 1.0f;
  static constexpr float kDropOffGap = 1.0f;
  static constexpr float kToWaterSeconds = 2.0f;
  static constexpr float kDipDepth = 1.4f;
  static constexpr float kScoopSeconds = 1.0f;
  static constexpr float kToFiresSeconds = 2.0f;
  static constexpr float kOutSeconds = 2.0f;
  static constexpr float kCameraSpeed = 30.0f;
  /// After the turn at the shore the water drop hangs this far behind the nose, over the fire.
  static constexpr float kFlippedOffset = 0.8f;
  static constexpr float kDressAfter = 0.1f;
  static constexpr int kPilotOrderLift = 50;

  Helicopter() = default;
  explicit Helicopter(Settings s) : settings(std::move(s)) {}

  void MoveToCharacter(NotSavingCharacterHelicopter& character, float x);
  void MoveToFire(float x);
  void MoveToSafetyPoint();
  engine::Routine DropOff();
  void MoveToSky();
  void FlipHelicopter();
  void MoveToWater();
  engine::Routine WaitWater();
  void MoveLadderDown();
  void MoveLadderUp();
  void MoveOut();
  void HandleFireExtinguished();
  void SetCharacterClothes(engine::Object& character, const std::string& label);
  void InitCharacterSortingLayer();
  void SetRunnerCamera(RunnerCamera& camera) { runnerCamera = camera; }

  HelicopterState state() const { return helicopterState; }
  float offset() const { return settings.XHelicopterOffset; }
  const std::vector<engine::Ref<NotSavingCharacterHelicopter>>& aboard() const { return characters; }

  engine::Event<NotSavingCharacterHelicopter&> SaveCharacter;
  engine::Event<> StartExtinguishingFire;
  engine::Event<> OnMoveOut;

 private:
  void OnSceneStart() override;
  void OnPointerClick(engine::PointerEventData& e) override;
  engine::Object* Pilot() const;

  Settings settings;
  engine::Ref<RunnerCamera> runnerCamera{};
  std::vector<engine::Ref<NotSavingCharacterHelicopter>> characters;
  engine::Ref<NotSavingCharacterHelicopter> characterHelicopter{};
  float ySkyPosition = 0.0f;
  HelicopterState helicopterState = HelicopterState::Avariable;
};

}  // namespace firestation
