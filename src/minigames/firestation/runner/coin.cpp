/*
 * Hands a coin to the first vehicle that touches it: the trigger attaches it and starts a short
 * ride, then a delayed routine removes it and reports one coin.
 */
#include "minigames/firestation/runner/coin.h"

#include "engine/animation/animator.h"
#include "engine/core/tween.h"
#include "engine/physics/collider.h"
#include "minigames/firestation/runner/car_controller.h"

namespace firestation {

void Coin::OnTriggerEnter(engine::Collider& other) {
  auto* car = other.object().Get<CarController>();
  if (!car || cachedCar) return;
  cachedCar = *car;
  if (settings.animator) settings.animator->SetBool("Collect", true);
  // Parent first: kRideX is a local x, so it has to be measured from the vehicle.
  object().SetParent(&car->object());
  glm::vec3 at = transform().position();
  at.y = car->transform().position().y;
  transform().SetPosition(at);
  engine::tween::LocalMoveX(transform(), kRideX, kRideSeconds);
  StartRoutine(DestroyCoin());
}

engine::Routine Coin::DestroyCoin() {
  co_await engine::Seconds(kCollectSeconds);
  object().Destroy();
  if (CollectCoin.count() > 0) CollectCoin();
  // The vehicle may be gone after the wait.
  cachedCar.IfAlive([](CarController& car) { car.CollectCoin(1); });
}

}  // namespace firestation
