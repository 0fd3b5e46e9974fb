#pragma once
// A car in Dabbit's race. It drives by itself from point to point of its lane; its driver only
// moves it to the next lane and gives it nitro. It tells who it meets on the way: other cars,
// the finish line, the lane's points and the coins and bottles on the road.
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {
class BoxCollider3D;
class Collider3D;
class MeshRenderer;
}  // namespace engine

namespace garage {

class RaceCarsAIManager;

namespace DabbitRace {

class Car : public engine::Component {
 public:
  static constexpr const char* kCarTag = "Car";
  static constexpr const char* kFinishTag = "Finish";
  static constexpr const char* kPointTag = "Point";
  static constexpr float kSpeedSampleSeconds = 0.2f;
  /// The speed shown is the distance of one sample scaled to something that reads well.
  static constexpr float kSpeedScale = 250.0f;
  static constexpr float kStandingSpeed = 0.1f;
  /// After its last crossing a car drives on for a moment before it gives up its lane.
  static constexpr float kFinishCoastMin = 1.0f;
  static constexpr float kFinishCoastMax = 3.0f;

  struct Settings {
    int currentLine = 1;
    engine::Ref<engine::Object> frontPoint{};
    float motorSpeed = 15.0f;
    float rotateSpeed = 15.0f;
    engine::Ref<engine::Object> nitroEffect{};
    float rotateTime = 1.0f;
    float lineWidth = 2.5f;
    float collisionDuration = 1.5f;
  };

  Car() = default;
  explicit Car(Settings s);

  void SetTarget(glm::vec3 point);
  void SetPosition(int position);
  void SetCarSpeed(float speed) { motorSpeed = speed; }
  float GetCarSpeed() const { return motorSpeed; }
  /// Whether a lane change started; it sets the new lane but leaves the target as it is.
  bool ChangeLine(int direction);
  void Nitro(float speedMultiplier, float duration);
  /// Another car still touching ours (a 2D contact, every physics step): one of the two gives way.
  void TriggerStayed(engine::Collider& other);
  void CollisionWithCar(Car* other);
  void CollisionWithCar_Old(Car* other);

  engine::Routine ChangeLineRoutine(int direction);
  engine::Routine ChangeCarRotation(glm::quat rotation);
  engine::Routine IgniteNitro(float speedMultiplier, float duration);
  engine::Routine MonitoringSpeed();
  void UpdateCarPosition(glm::vec3 point);
  void UpdateCarRotation(glm::quat rotation);

  /// Whether a lane change in `direction` may start now.
  bool CanChangeLine(int direction) const;
  /// Starts the lane-change routine and moves the car onto the new lane's number.
  void StartLineChange(int direction);

  int CurrentLine() const { return currentLine; }
  int Position() const { return position; }
  glm::vec3 TargetPoint() const { return targetPoint; }
  float realSpeedValue() const { return realSpeed; }
  float nitroMultiplierValue() const { return nitroMultiplier; }
  bool isActiveCar() const { return isActive; }
  bool changingLine() const { return isChangeLine; }
  bool started() const { return isStart; }
  bool broken() const { return isBroken; }
  bool nitroOn() const { return nitroIsOn; }

  int CurrentPointIndex = 0;

  engine::Event<> OnFinishReached;
  engine::Event<Car&> OnPointReached;
  engine::Event<int> OnPositionChanged;
  engine::Event<engine::Collider3D&> onCollision;
  engine::Event<float> OnReadSpeed;

 private:
  void OnCreated() override;
  void Tick() override;
  void OnTriggerEnter3D(engine::Collider3D& other) override;
  void OnTriggerStay(engine::Collider& other) override { TriggerStayed(other); }

  glm::vec3 FrontPosition() const;
  void Finish();

  int currentLine = 1;
  engine::Ref<engine::Object> frontPoint;
  float motorSpeed = 15.0f;
  float rotateSpeed = 15.0f;
  engine::Ref<engine::Object> nitroEffect;
  float rotateTime = 1.0f;
  engine::Ref<engine::BoxCollider3D> carCollider;
  std::vector<engine::Ref<engine::MeshRenderer>> meshRenderers;
  engine::Ref<RaceCarsAIManager> raceCarsAIManager;
  int position = 0;
  engine::Ref<engine::Object> carTransform;
  glm::vec3 targetPoint{0.0f};
  glm::quat targetAngle{1.0f, 0.0f, 0.0f, 0.0f};
  bool nitroIsOn = false;
  bool isActive = false;
  bool isChangeLine = false;
  bool isStart = false;
  bool isBroken = false;
  float nitroMultiplier = 1.0f;
  float lineWidth = 2.5f;
  float collisionDuration = 1.5f;
  float realSpeed = 0.0f;
  glm::vec3 oldPos{0.0f};
  engine::RoutineHandle turning{};
  /// Boosts asked for while one runs wait their turn.
  int boostsWaiting = 0;
};

}  // namespace DabbitRace

/// The rotation that looks along `direction` with the world's up kept up.
glm::quat LookRotation(glm::vec3 direction);

}  // namespace garage
