#pragma once
// Dabbit's engine station in the garage scene: the engine close-up with its part places, the
// side list of parts, the oil can, the grease and the spray.
#include <glm/vec2.hpp>

#include "engine/core/scene.h"

namespace minigames {
class CoinFrame;
class Helper;
}  // namespace minigames

namespace garage {
class DabbitGameplay;
class Garage;
}  // namespace garage

namespace garage {

struct EngineStationWiring {
  engine::Object* ui = nullptr;
  minigames::CoinFrame* coinFrame = nullptr;
  minigames::Helper* helper = nullptr;
  engine::Object* cars = nullptr;
  /// Where the car comes from, stops and leaves to.
  glm::vec2 carComesFrom{0.0f};
  glm::vec2 carStopsAt{0.0f};
  glm::vec2 carLeavesTo{0.0f};
};

garage::DabbitGameplay& AddEngineStation(engine::Scene& s, const EngineStationWiring& wiring);
/// Hands the station its game once both exist; after the coins Dabbit heads for the race.
void BindEngineStation(garage::DabbitGameplay& station, garage::Garage& game);

}  // namespace garage
