#pragma once
// Grizzet's pizza ride as the game runs it, opened straight away for a child who owns Grizzet and
// the pizzeria, with a hand on the rider, the camera, the map screen and the chosen route.
#include "../../routes/started_game.h"
#include "minigames/pizzeria/delivery/camera_movement.h"
#include "minigames/pizzeria/delivery/route.h"
#include "minigames/pizzeria/delivery/runner_delivery.h"
#include "minigames/pizzeria/delivery/start_delivery_view.h"

namespace pizzeria::testing {

class DeliveryTest : public routes::StartedGame {
 protected:
  static constexpr int kStartCoins = 50;

  /// Grizzet (4) owned and playing, the pizzeria (5) and the fire station after it (6) on the street.
  void SetUp() override {
    Start("delivery", routes::PlayerRecord(4, {5, 6}, kStartCoins), "Pizza.Runner", "Grizzet");
    Wait(0.05);
  }

  RunnerDelivery& rider() { return Find<RunnerDelivery>(); }
  CameraMovement& camera() { return Find<CameraMovement>(); }
  StartDeliveryView& map() { return Find<StartDeliveryView>(); }
  /// The route built from the first card, ridden from its start.
  Level& ChooseFirst() {
    Tap("Canvas/Map Screen/First Road");
    return Find<Level>();
  }
  /// Takes the route's obstacles away, for a test of something else than crashing.
  void ClearRoad() {
    for (auto* o : Active().FindObjectsOfType<ObstacleRunner>()) o->object().SetActive(false);
  }
};

}  // namespace pizzeria::testing
