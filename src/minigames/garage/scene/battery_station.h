#pragma once
// Dunmo's battery station in the garage scene: the battery close-up with its cover of coloured
// sockets and lamps, the cable cards, the two clamps and the pedal charger.
#include <glm/vec2.hpp>

#include "engine/core/scene.h"

namespace minigames {
class Helper;
}  // namespace minigames

namespace garage {
class DunmoGameplay;
class GarageScene;
}  // namespace garage

namespace garage {

struct BatteryStationWiring {
  minigames::Helper* helper = nullptr;
  engine::Object* cars = nullptr;
  garage::GarageScene* garageScene = nullptr;
  /// Where the car comes from, stops and leaves to.
  glm::vec2 carComesFrom{0.0f};
  glm::vec2 carStopsAt{0.0f};
  glm::vec2 carLeavesTo{0.0f};
};

garage::DunmoGameplay& AddBatteryStation(engine::Scene& s, const BatteryStationWiring& wiring);

}  // namespace garage
