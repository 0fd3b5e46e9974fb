#pragma once
// The race as the game runs it, started straight away for a child who owns Dabbit and the garage,
// with a hand on its cars, drivers, buttons and camera.
#include <vector>

#include "../../../routes/started_game.h"
#include "engine/input/input.h"
#include "minigames/framework/coin_frame.h"
#include "minigames/garage/race/car.h"
#include "minigames/garage/race/race_camera_controller.h"
#include "minigames/garage/race/race_car_control.h"
#include "minigames/garage/race/race_cars_ai_manager.h"
#include "minigames/garage/race/race_cars_manager.h"
#include "minigames/garage/race/race_control_ui.h"
#include "minigames/garage/race/track_path.h"

namespace garage::testing {

class RaceTest : public routes::StartedGame {
 protected:
  static constexpr int kStartCoins = 100;

  /// Dabbit (7) owned and playing, the garage (11) and the art school after it (8) on the street.
  void SetUp() override {
    Start("race", routes::PlayerRecord(7, {11, 8}, kStartCoins), "DabbitRace");
    Wait(0.05);
  }

  RaceCarsManager& manager() { return Find<RaceCarsManager>(); }
  RaceCarControl& control() { return Find<RaceCarControl>(); }
  RaceControlUI& ui() { return Find<RaceControlUI>(); }
  TrackPath& track() { return Find<TrackPath>(); }
  DabbitRace::Car& player() { return *control().PlayerCar(); }
  std::vector<DabbitRace::Car*> cars() { return Active().FindObjectsOfType<DabbitRace::Car>(true); }
  int coins() { return ui().coinFrame()->Coins(); }
};

}  // namespace garage::testing
