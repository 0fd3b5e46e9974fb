#pragma once
// A coin on the road. Its trigger sits on a child of the spawned element, so the element itself
// never bumps the vehicle: the vehicle scoops the coin up, carries it a moment, and counts it.
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {
class Animator;
class Collider;
}  // namespace engine

namespace firestation {

class CarController;

class Coin : public engine::Component {
 public:
  struct Settings {
    engine::Ref<engine::Animator> animator{};
  };
  /// Where the coin rides in front of the vehicle, and how long until it counts.
  static constexpr float kRideX = 2.0f;
  static constexpr float kRideSeconds = 0.2f;
  static constexpr float kCollectSeconds = 0.3f;

  Coin() = default;
  explicit Coin(Settings s) : settings(std::move(s)) {}

  /// Nothing listens to it; the vehicle counts the coin.
  engine::Event<> CollectCoin;

 private:
  void OnTriggerEnter(engine::Collider& other) override;
  engine::Routine DestroyCoin();

  Settings settings;
  engine::Ref<CarController> cachedCar{};
};

}  // namespace firestation
