#pragma once
// A street car. It drives from one end of the road to the other in a set time, stops behind
// whatever its short look ahead meets (another car, a crossing with a friend on it) and drives on
// once the way is clear. A tap honks; it sometimes honks as it sets off. A friend can ride in it.
#include <functional>
#include <string>

#include "engine/core/object.h"
#include "engine/core/tween.h"
#include "foundation/ui/i_clicable.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "characters/interactions/interaction.h"
#include "town/traffic/car_animation.h"

namespace town {

class Car : public engine::Component, public foundation::IClicable {
 public:
  enum class CarState : int { Moving = 0, Stopped = 1 };

  /// The physics layer of everything a car waits for.
  static constexpr int kObstacleLayer = 6;
  /// How far ahead a car looks.
  static constexpr float kRayLength = 1.0f;
  /// A car stops when what it sees is further than this from its middle.
  static constexpr float kStopDistance = 2.5f;
  /// The share of set-offs that honk.
  static constexpr float kHonkChance = 0.2f;

  struct Settings {
    engine::Ref<engine::AudioSource> audioSource{};
    std::string name{};
    /// Where a riding friend sits.
    engine::Ref<engine::Object> driverSlot{};
    int layerMask = 1 << kObstacleLayer;
  };

  Car() = default;
  explicit Car(Settings settings) : settings(std::move(settings)) {}

  void Init();
  /// Sets off towards `endPoint`, arriving `time` seconds later, then calls `callback`.
  void StartMove(float endPoint, float time, std::function<void(Car&)> callback);
  void Stop();
  void Move();
  CarState CurrentState() const { return currentState; }
  void CurrentState(CarState state);
  void CarStateChanged(CarState state);
  void Flip(int direction);
  void Click() override;

  int direction() const { return direction_; }
  engine::TweenId tweenId() const { return tweenId_; }
  float additionalRayPos() const { return additionalRayPos_; }
  engine::Object* driverSlot() const { return settings.driverSlot.get(); }
  Interaction* interaction() const { return interaction_.get(); }

 private:
  void OnCreated() override { Init(); }
  void PhysicsTick() override;

  Settings settings;
  engine::Ref<CarAnimation> _carAnimation{};
  engine::Ref<engine::BoxCollider2D> currentCollider{};
  /// The car's own place, taken once: every drive and look ahead starts from it.
  engine::Transform* currentTransform = nullptr;
  int direction_ = 0;
  engine::TweenId tweenId_ = 0;
  CarState currentState = CarState::Moving;
  float additionalRayPos_ = 0.0f;
  engine::Ref<Interaction> interaction_{};
};

}  // namespace town
